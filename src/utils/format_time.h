#pragma once

#include <QString>

#include <optional>

namespace ulvo {

// A 24-hour time text ("HH:mm", anything after the minutes ignored) as "hh:mm AM/PM";
// "No Data" for the empty text; any other text comes back unchanged.
QString formatTime(const QString& time);

// An ISO 8601 date or date-time as "dd/MM/yyyy": with a zone designator the UTC date, without
// one the date as written. "Invalid date format" when the text does not read.
QString formatDate(const QString& date);

// The same reading, with nothing for a text that does not read: for callers that treat such a
// date as a failure.
std::optional<QString> readDate(const QString& date);

} // namespace ulvo
