#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One scheduled class in the calendar.
struct CalendarModel {
    std::int64_t id = 0;
    QString title;
    QString classType;
    QString classLevel;
    QString start; // ISO 8601 date and time
    QString end;

    static CalendarModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

struct AllCalendarScheduledDataModel {
    std::vector<CalendarModel> data;

    static AllCalendarScheduledDataModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
