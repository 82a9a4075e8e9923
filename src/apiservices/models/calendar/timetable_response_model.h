/*
 * Declares a timetable record and the reply that lists such records.
 */
#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One uploaded timetable: a PDF document at `url`.
struct TimeTableDataModel {
    std::int64_t id = 0;
    QString url;
    QString createdAt;
    QString updatedAt;

    static TimeTableDataModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The templates of data_list.h reach message and data by these names, so renaming either member
// breaks the build of its reader and writer.
struct TimeTableResponseDataModel {
    QString message;
    std::vector<TimeTableDataModel> data;

    static TimeTableResponseDataModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
