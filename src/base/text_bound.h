#pragma once

#include <QString>

namespace ulvo {

// The most of one text a label lays out: far more than any panel shows, and laid out in a few
// milliseconds. A longer text (a 200,000-character title from a broken backend took seconds) is
// shown cut, with an ellipsis.
inline constexpr qsizetype kMostShownChars = 10000;

// The length of the text's first whole clusters that fit in `maxChars` characters: never between
// a surrogate pair, a letter and its marks, or the parts of an emoji sequence. The whole length
// when the text is no longer than that.
qsizetype clusterCut(const QString& text, qsizetype maxChars);

// The text as it is when it has at most `maxChars` characters; else its first whole clusters
// within them, followed by an ellipsis.
QString cutWithEllipsis(const QString& text, qsizetype maxChars);

} // namespace ulvo
