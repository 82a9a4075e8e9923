#include "base/text_bound.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace ulvo {

qsizetype clusterCut(const QString& text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return text.size();
    if (maxChars <= 0)
        return 0;
    // Only the end is looked at: a finder over the whole of a long text would read all of it.
    constexpr qsizetype kLookAround = 64;
    const qsizetype from = std::max<qsizetype>(0, maxChars - kLookAround);
    const QString around = text.mid(from, maxChars + kLookAround - from);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, around);
    clusters.setPosition(maxChars - from);
    if (clusters.isAtBoundary())
        return maxChars;
    const qsizetype before = clusters.toPreviousBoundary();
    return before > 0 ? from + before : from;
}

QString cutWithEllipsis(const QString& text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return text;
    return text.left(clusterCut(text, maxChars - 1)) + QChar(0x2026);
}

} // namespace ulvo
