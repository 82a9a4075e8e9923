#include "utils/format_time.h"

#include "utils/timeconvert.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace ulvo {

QString formatTime(const QString& time)
{
    if (time.isEmpty())
        return QStringLiteral("No Data");
    static const QRegularExpression pattern(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])"));
    const QRegularExpressionMatch m = pattern.match(time);
    if (!m.hasMatch())
        return time;
    return detail::twelveHour(m.captured(1).toInt(), m.captured(2).toInt());
}

QString formatDate(const QString& date)
{
    return readDate(date).value_or(QStringLiteral("Invalid date format"));
}

std::optional<QString> readDate(const QString& date)
{
    // Date (extended or basic form), then an optional time with fraction, then an optional zone.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})"
                       "(?:[Tt ](\\d{2})(?::?(\\d{2})(?::?(\\d{2})(?:[.,]\\d+)?)?)?"
                       "(?:([Zz])|([+-])(\\d{2})(?::?(\\d{2}))?)?)?$"));
    const QRegularExpressionMatch m = pattern.match(date);
    if (!m.hasMatch())
        return std::nullopt;
    // The basic form has no dashes at all; a half-dashed date is not ISO 8601.
    const bool dashed = date.size() > 4 && date.at(4) == u'-';
    if (dashed != (date.size() > 7 && date.at(7) == u'-'))
        return std::nullopt;

    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hours = m.captured(4).toInt();
    const int minutes = m.captured(5).toInt();
    const int seconds = m.captured(6).toInt();
    if (!day.isValid() || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;

    const bool utc = !m.captured(7).isEmpty();
    const bool offset = !m.captured(8).isEmpty();
    if (!utc && !offset)
        return day.toString(QStringLiteral("dd/MM/yyyy"));

    int offsetSeconds = 0;
    if (offset) {
        const int oh = m.captured(9).toInt();
        const int om = m.captured(10).toInt();
        if (oh > 23 || om > 59)
            return std::nullopt;
        offsetSeconds = (oh * 3600 + om * 60) * (m.captured(8) == u'-' ? -1 : 1);
    }
    // Wall time at the given offset, shifted to UTC; never through the local zone.
    const QDateTime wall(day, QTime(hours, minutes, seconds), Qt::UTC);
    return wall.addSecs(-offsetSeconds).date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace ulvo
