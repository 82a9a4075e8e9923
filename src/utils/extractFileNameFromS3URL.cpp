#include "utils/extractFileNameFromS3URL.h"

#include <algorithm>
#include <utility>

namespace ulvo {

QString extractFileNameFromS3URL(const QString& url)
{
    return url.mid(url.lastIndexOf(u'/') + 1);
}

QString withoutBidiControls(QString name)
{
    name.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
               u == 0x200F || u == 0x061C;
    });
    return name;
}

QString withBidiControlsClosed(QString text)
{
    constexpr char16_t kPdf = 0x202C;
    constexpr char16_t kPdi = 0x2069;
    // What is open, innermost last: an embedding or override closes with PDF, an isolate with
    // PDI, which also closes whatever was opened inside it. A closer too many is ignored where
    // it is drawn, so one for every paragraph is harmless.
    QString open;
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        if (u >= 0x202A && u <= 0x202E && u != kPdf)
            open += QChar(kPdf);
        else if (u >= 0x2066 && u <= 0x2068)
            open += QChar(kPdi);
        else if (u == kPdf && !open.isEmpty() && open.back() == QChar(kPdf))
            open.chop(1);
        else if (u == kPdi && open.contains(QChar(kPdi)))
            open.truncate(open.lastIndexOf(QChar(kPdi)));
    }
    std::reverse(open.begin(), open.end());
    return text + open;
}

} // namespace ulvo
