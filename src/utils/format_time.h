#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace ulvo {

// A 24-hour time text ("HH:mm", anything after the minutes ignored) as "hh:mm AM/PM";
// "No Data" for the empty text; any other text comes back unchanged.
QString formatTime(const QString& time);

// An ISO 8601 date or date-time as "dd/MM/yyyy": with a zone designator the UTC date, without
// one the date as written. "Invalid date format" when the text does not read.
QString formatDate(const QString& date);

// An ISO 8601 date or date-time as read by the same rules as formatDate.
struct IsoDateTime {
    // With a zone (Z or an offset) the instant in UTC; without one the local time as written.
    QDateTime value;
    bool zoned = false;
    // The calendar date as the value reads it: the UTC date when zoned, else the written date.
    QDate date;
};

// Empty when the text is not an ISO 8601 date or date-time.
std::optional<IsoDateTime> readIsoDateTime(const QString& text);

} // namespace ulvo
