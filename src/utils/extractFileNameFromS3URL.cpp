#include "utils/extractFileNameFromS3URL.h"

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

} // namespace ulvo
