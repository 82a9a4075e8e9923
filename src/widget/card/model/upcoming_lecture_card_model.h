/*
 * Holds the class lists of one answer side by side and writes them out as a single JSON object.
 */
#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"

#include <vector>

namespace ulvo {

// The four upcoming-class lists of one answer.
struct UpcomingLectureCardModel {
    std::vector<AllLecturesForCourseResponseModelData> Ongoing;
    std::vector<AllLecturesForCourseResponseModelData> Today;
    std::vector<AllLecturesForCourseResponseModelData> Week;
    std::vector<AllLecturesForCourseResponseModelData> Completed;
    // Each key is spelled exactly as its member, capital letter included. All keys are written
    // even when their lists are empty, so the shape of the object does not depend on the data.
    json::Json toJson() const
    {
        json::Json out = json::Json::object();
        out["Ongoing"] = json::recordList(Ongoing);
        out["Today"] = json::recordList(Today);
        out["Week"] = json::recordList(Week);
        out["Completed"] = json::recordList(Completed);
        return out;
    }
};

} // namespace ulvo
