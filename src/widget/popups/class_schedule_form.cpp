/*
 * Turns held date and time texts into the short form shown, handing back whatever cannot be read.
 */
#include "widget/popups/class_schedule_form.h"

#include "utils/format_time.h"

#include <QRegularExpression>
#include <QTime>

namespace ulvo {

QString shownClassDay(const QString& held)
{
    const std::optional<IsoDateTime> read = readIsoDateTime(held);
    return read ? read->date.toString(QStringLiteral("yyyy-MM-dd")) : held;
}

QString shownClassTime(const QString& held)
{
    static const QRegularExpression clock(QStringLiteral(
        R"(^(\d{1,2}):(\d{2})(?::\d{2}(?:\.\d{1,9})?)?(?:Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const QRegularExpressionMatch m = clock.match(held);
    if (!m.hasMatch())
        return held;
    // The pattern checks digits, not ranges: "9:05:00+05:30" becomes "09:05", while "25:10"
    // matches but is no valid time and returns unchanged.
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt());
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : held;
}

} // namespace ulvo
