/*
 * Turns a storage key into a file name that is fit to save under, then finds a variant of it that
 * is not taken yet. The two steps share a byte budget: downloadFileName leaves room for the
 * counter that nextFreeName may add before the extension.
 */
#include "utils/download_name.h"

#include <QChar>
#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace ulvo {

namespace {

constexpr QStringView kPdf = u".pdf";
// Room kept for " (1000)" after the stem.
constexpr int kCounterRoom = 7;

// Controls, line breaks and every invisible format character: direction marks, overrides and
// isolates can show "fdp.sh" as "hs.pdf", and a zero-width one can hide a leading dot.
bool isDropped(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

bool isTrimmed(char32_t c)
{
    return c == U'.' || QChar::isSpace(c);
}

int utf8Bytes(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

bool endsWithPdf(QStringView name)
{
    return name.endsWith(kPdf, Qt::CaseInsensitive);
}

// The id becomes part of a file name, so only an optional minus and up to 19 digits are let in; a
// separator or a dot cannot get through.
QString fallbackName(const QString& fileIdText)
{
    static const QRegularExpression wholeNumber(QStringLiteral("\\A-?[0-9]{1,19}\\z"));
    if (wholeNumber.match(fileIdText).hasMatch())
        return QStringLiteral("document-%1.pdf").arg(fileIdText);
    return QStringLiteral("document.pdf");
}

} // namespace

QString downloadFileName(const QString& key, const QString& fileIdText)
{
    const qsizetype cut = std::max(key.lastIndexOf(u'/'), key.lastIndexOf(u'\\'));
    QList<uint> points = key.mid(cut + 1).toUcs4();
    // Dropping comes before trimming: an invisible character in front of a dot would otherwise
    // shield that dot from the loop below.
    points.removeIf([](uint c) { return isDropped(c); });
    qsizetype first = 0;
    qsizetype end = points.size();
    // The first character left is neither a dot nor a blank, so the stem below is never empty. A
    // key of ".pdf" becomes "pdf" and is saved as "pdf.pdf".
    while (first < end && isTrimmed(points[first]))
        ++first;
    while (end > first && isTrimmed(points[end - 1]))
        --end;
    QString name = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + first,
                                     end - first);
    if (name.isEmpty())
        return fallbackName(fileIdText);

    QString extension = kPdf.toString();
    // The name's own spelling of the extension is kept: "Notes.PDF" stays as it is.
    if (endsWithPdf(name)) {
        extension = name.right(kPdf.size());
        name.chop(kPdf.size());
    }
    // The stem is cut on a character boundary so that the name and a counter still fit.
    const int room = kMaxDownloadNameBytes - kCounterRoom - static_cast<int>(kPdf.size());
    const QList<uint> stem = name.toUcs4();
    qsizetype kept = 0;
    int bytes = 0;
    // The room is 255 - 7 - 4 = 244 bytes, so of 100 three-byte characters 81 are kept (243
    // bytes).
    while (kept < stem.size() && bytes + utf8Bytes(stem[kept]) <= room)
        bytes += utf8Bytes(stem[kept++]);
    // The cut, or a blank before the extension, can leave the stem ending in a space.
    while (kept > 0 && QChar::isSpace(stem[kept - 1]))
        --kept;
    name = QString::fromUcs4(reinterpret_cast<const char32_t*>(stem.constData()), kept);
    return name + extension;
}

QString nextFreeName(const QString& name, const std::function<bool(const QString&)>& taken,
                     int attempts)
{
    if (!taken(name))
        return name;
    QString stem = name;
    QString extension;
    if (endsWithPdf(name)) {
        extension = name.right(kPdf.size());
        stem.chop(kPdf.size());
    }
    // Counters up to 9999 fit the seven bytes of kCounterRoom; a larger `attempts` could push a
    // full-length name over the limit.
    for (int n = 1; n <= attempts; ++n) {
        const QString candidate =
            stem + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")") + extension;
        if (!taken(candidate))
            return candidate;
    }
    return {};
}

} // namespace ulvo
