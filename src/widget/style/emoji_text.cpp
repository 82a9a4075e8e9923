#include "widget/style/emoji_text.h"

#include "data/emoji/emoji_table.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace ulvo {

namespace {

// Most texts hold none: plain Latin text is passed over without looking for clusters.
bool mayHoldEmoji(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x2000)
            return true;
    return false;
}

bool isEmojiCluster(QStringView cluster)
{
    char32_t highest = 0;
    for (const char32_t c : cluster.toUcs4()) {
        // The emoji presentation selector, the keycap mark, the emoji blocks of the
        // supplementary plane (flags' regional indicators included).
        if (c == 0xFE0F || c == 0x20E3 || (c >= 0x1F000 && c <= 0x1FAFF))
            return true;
        highest = std::max(highest, c);
    }
    // Emojis of the basic plane shown as emojis without a selector (U+231A watch, say). None
    // lies below the watch: the letters beside an emoji are passed over without building the
    // table's index (three quarters of a megabyte, and time, on the sign-in screen).
    return highest >= kFirstPlainEmoji && findEmoji(cluster.toString()) >= 0;
}

template <typename Each> void forEachCluster(const QString& text, Each each)
{
    int start = 0;
    for (const int end : graphemeEnds(text)) {
        each(start, end - start);
        start = end;
    }
}

bool isRegionalIndicatorAt(const QString& text, int at)
{
    if (at + 1 >= text.size() || !text.at(at).isHighSurrogate() ||
        !text.at(at + 1).isLowSurrogate())
        return false;
    const char32_t c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

} // namespace

const QStringList& colourEmojiFamilies()
{
    static const QStringList families = {QStringLiteral("Noto Color Emoji"),
                                         QStringLiteral("Apple Color Emoji"),
                                         QStringLiteral("Segoe UI Emoji")};
    return families;
}

QFont colourEmojiFont(int pixelSize)
{
    QFont f;
    f.setFamilies(colourEmojiFamilies());
    f.setPixelSize(pixelSize);
    return f;
}

QList<QTextLayout::FormatRange> emojiRuns(const QString& text)
{
    QList<QTextLayout::FormatRange> runs;
    if (!mayHoldEmoji(text))
        return runs;
    QTextCharFormat format;
    format.setFontFamilies(colourEmojiFamilies());
    forEachCluster(text, [&](qsizetype start, qsizetype length) {
        if (!isEmojiCluster(QStringView(text).mid(start, length)))
            return;
        if (!runs.empty() && runs.back().start + runs.back().length == start) {
            runs.back().length += static_cast<int>(length);
            return;
        }
        runs.append({static_cast<int>(start), static_cast<int>(length), format});
    });
    return runs;
}

std::vector<int> graphemeEnds(const QString& text)
{
    std::vector<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
        ends.push_back(static_cast<int>(end));
    if (!mayHoldEmoji(text))
        return ends;
    // Each run of regional indicators: no end inside it but after every second one.
    const int n = static_cast<int>(text.size());
    for (int at = 0; at < n;) {
        if (!isRegionalIndicatorAt(text, at)) {
            ++at;
            continue;
        }
        const int from = at;
        while (isRegionalIndicatorAt(text, at))
            at += 2;
        std::erase_if(ends, [&](int end) { return end > from && end < at; });
        for (int end = from + 4; end < at; end += 4)
            ends.push_back(end);
    }
    std::sort(ends.begin(), ends.end());
    return ends;
}

bool isOnlyEmoji(const QString& text)
{
    if (text.trimmed().isEmpty() || !mayHoldEmoji(text))
        return false;
    bool only = true;
    forEachCluster(text, [&](qsizetype start, qsizetype length) {
        const QStringView cluster = QStringView(text).mid(start, length);
        if (!cluster.trimmed().isEmpty() && !isEmojiCluster(cluster))
            only = false;
    });
    return only;
}

} // namespace ulvo
