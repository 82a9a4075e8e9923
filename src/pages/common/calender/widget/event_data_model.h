#pragma once

#include "apiservices/models/json_read.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace ulvo {

struct CalendarModel;

namespace calendar {

// One scheduled class on the calendar. `start` and `end` are in UTC when the backend's text
// named a zone, else local time as written.
struct Event {
    std::int64_t id = 0;
    QString title;
    QString classType;
    QString classLevel;
    QDateTime start;
    QDateTime end;

    bool operator==(const Event&) const = default;

    // Keys "id", "title", "classType", "classLevel", "start", "end"; the times as ISO 8601
    // text with milliseconds, "Z" after a UTC time.
    json::Json toJson() const;

    // Empty when `start` or `end` is not an ISO 8601 date-time.
    static std::optional<Event> fromCalendarModel(const CalendarModel& model);
};

} // namespace calendar
} // namespace ulvo
