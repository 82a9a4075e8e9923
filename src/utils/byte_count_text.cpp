/*
 * Formats byte counts and download progress as short texts for display.
 */
#include "utils/byte_count_text.h"

#include <algorithm>

namespace ulvo {

QString byteCountText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(std::max<qint64>(bytes, 0));
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    // Stops at the last unit, which keeps the index inside the array. 1536 bytes give "1.5 KB";
    // 1572864 take one more division and give "1.5 MB".
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

QString shareText(qint64 done, qint64 total)
{
    if (total <= 0)
        return QStringLiteral("0%");
    // Rounded down: 100% only once every byte is out.
    const qint64 percent = std::clamp<qint64>(done * 100 / total, 0, 100);
    return QStringLiteral("%1%").arg(percent);
}

} // namespace ulvo
