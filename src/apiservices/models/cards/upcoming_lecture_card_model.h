/*
 * Groups the upcoming classes into lists by time and writes each under its own key.
 */
#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"

#include <vector>

namespace ulvo {

// The four upcoming-class lists of one answer.
struct UpcomingLectureCardModel {
    // The lists are independent: nothing here sorts a class into one of them or keeps the same
    // class from standing in two.
    std::vector<AllLecturesForCourseResponseModelData> ongoing;   // "Ongoing"
    std::vector<AllLecturesForCourseResponseModelData> today;     // "Today"
    std::vector<AllLecturesForCourseResponseModelData> week;      // "Week"
    std::vector<AllLecturesForCourseResponseModelData> completed; // "Completed"
    json::Json toJson() const
    {
        json::Json out = json::Json::object();
        // The keys are capitalised, unlike the members.
        out["Ongoing"] = json::recordList(ongoing);
        out["Today"] = json::recordList(today);
        out["Week"] = json::recordList(week);
        out["Completed"] = json::recordList(completed);
        return out;
    }
};

} // namespace ulvo
