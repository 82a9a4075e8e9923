#include "utils/format_time.h"

#include "utils/timeconvert.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace ulvo {

namespace {

// The pieces of an ISO 8601 text: its date and wall time, and the zone it names, if any.
struct IsoParts {
    QDate day;
    QTime time;
    bool utc = false;
    std::optional<int> offsetSeconds; // set for a "+hh:mm" or "-hh:mm" zone
};

// The one reader of ISO 8601 texts.
std::optional<IsoParts> readIsoParts(const QString& text)
{
    // Date (extended or basic form), then an optional time with fraction, then an optional zone.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})"
                       "(?:[Tt ](\\d{2})(?::?(\\d{2})(?::?(\\d{2})(?:[.,](\\d+))?)?)?"
                       "(?:([Zz])|([+-])(\\d{2})(?::?(\\d{2}))?)?)?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The basic form has no dashes at all; a half-dashed date is not ISO 8601.
    const bool dashed = text.size() > 4 && text.at(4) == u'-';
    if (dashed != (text.size() > 7 && text.at(7) == u'-'))
        return std::nullopt;

    IsoParts parts;
    parts.day = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hours = m.captured(4).toInt();
    const int minutes = m.captured(5).toInt();
    const int seconds = m.captured(6).toInt();
    if (!parts.day.isValid() || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    // Milliseconds from the fraction's first three digits; finer digits are dropped.
    const int millis = m.captured(7).left(3).leftJustified(3, u'0').toInt();
    parts.time = QTime(hours, minutes, seconds, millis);

    parts.utc = !m.captured(8).isEmpty();
    if (!m.captured(9).isEmpty()) {
        const int oh = m.captured(10).toInt();
        const int om = m.captured(11).toInt();
        if (oh > 23 || om > 59)
            return std::nullopt;
        parts.offsetSeconds = (oh * 3600 + om * 60) * (m.captured(9) == u'-' ? -1 : 1);
    }
    return parts;
}

} // namespace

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

std::optional<IsoDateTime> readIsoDateTime(const QString& text)
{
    const std::optional<IsoParts> parts = readIsoParts(text);
    if (!parts)
        return std::nullopt;
    IsoDateTime out;
    out.zoned = parts->utc || parts->offsetSeconds;
    if (!out.zoned) {
        out.value = QDateTime(parts->day, parts->time, Qt::LocalTime);
        out.date = parts->day;
        return out;
    }
    // Wall time at the given offset, shifted to UTC; never through the local zone.
    const QDateTime wall(parts->day, parts->time, Qt::UTC);
    out.value = wall.addSecs(-parts->offsetSeconds.value_or(0));
    out.date = out.value.date();
    return out;
}

QString formatDate(const QString& date)
{
    const std::optional<IsoDateTime> read = readIsoDateTime(date);
    if (!read)
        return QStringLiteral("Invalid date format");
    return read->date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace ulvo
