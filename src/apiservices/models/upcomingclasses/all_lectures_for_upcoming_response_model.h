#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"

#include <QString>

#include <vector>

namespace ulvo {

// The four upcoming-class lists; each must be present, an empty list will do.
struct AllWeeklyLecturesData {
    std::vector<AllLecturesForCourseResponseModelData> ongoing;   // "Ongoing"; required
    std::vector<AllLecturesForCourseResponseModelData> today;     // "Today"; required
    std::vector<AllLecturesForCourseResponseModelData> week;      // "Week"; required
    std::vector<AllLecturesForCourseResponseModelData> completed; // "Completed"; required

    static AllWeeklyLecturesData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of the upcoming classes.
struct AllLecturesForUpcomingResponseModel {
    AllWeeklyLecturesData data; // required

    static AllLecturesForUpcomingResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
