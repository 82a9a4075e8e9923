#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <vector>

namespace ulvo {

// The colour emoji fonts, best first. The text font's own emoji glyphs are thin black outlines;
// where none of these is installed, the text font draws the emojis as before.
const QStringList& colourEmojiFamilies();

// The lowest code point of an emoji that is one without the emoji presentation selector, the
// keycap mark or a code point of the supplementary plane's emoji blocks: U+231A, the watch.
inline constexpr char32_t kFirstPlainEmoji = 0x231A;

// A font of the colour emoji fonts at the given pixel size.
QFont colourEmojiFont(int pixelSize);

// The runs of emojis in a text (whole grapheme clusters), each formatted in the colour emoji
// fonts; none for a text without emojis.
QList<QTextLayout::FormatRange> emojiRuns(const QString& text);

// Whether the text holds one emoji or more and nothing else but blanks.
bool isOnlyEmoji(const QString& text);

// Where the text's grapheme clusters end, in order: the toolkit's, except that the regional
// indicators of flags pair from the start of their run (Qt 6.4 splits a flag that follows an
// emoji into two letters).
std::vector<int> graphemeEnds(const QString& text);

} // namespace ulvo
