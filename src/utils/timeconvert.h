#pragma once

#include <QString>

namespace ulvo {

// "HH:mm:ss" (anything after the seconds ignored) or "HH:mm" as "hh:mm AM/PM"; a text that is
// neither comes back unchanged, so a bad value from the server never takes a screen down.
QString convertTime(const QString& time);

namespace detail {
// "hh:mm AM/PM" of a time of day in the en_US form.
QString twelveHour(int hours, int minutes);
} // namespace detail

} // namespace ulvo
