/*
 * Turns 24-hour time text into 12-hour text, passing back unchanged whatever the pattern does not
 * match.
 */
#include "utils/timeconvert.h"

#include <QRegularExpression>

namespace ulvo {

namespace detail {

QString twelveHour(int hours, int minutes)
{
    // Hours 0 and 12 both leave remainder 0 and read as 12: 0:05 gives "12:05 AM", 12:05 gives
    // "12:05 PM", 13:05 gives "01:05 PM".
    const int h12 = hours % 12 == 0 ? 12 : hours % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h12, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(hours < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace detail

QString convertTime(const QString& time)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])(?::[0-5][0-9].*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = pattern.match(time);
    if (!m.hasMatch())
        return time;
    return detail::twelveHour(m.captured(1).toInt(), m.captured(2).toInt());
}

} // namespace ulvo
