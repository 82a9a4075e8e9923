/*
 * Reads and writes the upcoming classes reply, whose data object holds four lists of the same
 * lecture record. The reply reads "data", and that record reads each list under its own key. Every
 * key at these two levels goes through a required reader.
 */
#include "apiservices/models/upcomingclasses/all_lectures_for_upcoming_response_model.h"

namespace ulvo {

AllWeeklyLecturesData AllWeeklyLecturesData::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllWeeklyLecturesData");
    AllWeeklyLecturesData r;
    // The four keys are capitalised, unlike the members and the outer "data" key. Since all four
    // lists share one element type, the compiler will not notice a key paired with the wrong
    // member.
    r.ongoing = json::reqList<AllLecturesForCourseResponseModelData>(
        json, "Ongoing", AllLecturesForCourseResponseModelData::fromJson);
    r.today = json::reqList<AllLecturesForCourseResponseModelData>(
        json, "Today", AllLecturesForCourseResponseModelData::fromJson);
    r.week = json::reqList<AllLecturesForCourseResponseModelData>(
        json, "Week", AllLecturesForCourseResponseModelData::fromJson);
    r.completed = json::reqList<AllLecturesForCourseResponseModelData>(
        json, "Completed", AllLecturesForCourseResponseModelData::fromJson);
    return r;
}

json::Json AllWeeklyLecturesData::toJson() const
{
    json::Json j = json::Json::object();
    // An empty list is still written under its key, which the required reader needs in order to
    // take the object back. For example, a day without classes gives "Today" an empty array.
    j["Ongoing"] = json::recordList(ongoing);
    j["Today"] = json::recordList(today);
    j["Week"] = json::recordList(week);
    j["Completed"] = json::recordList(completed);
    return j;
}

AllLecturesForUpcomingResponseModel
AllLecturesForUpcomingResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllLecturesForUpcomingResponseModel");
    AllLecturesForUpcomingResponseModel r;
    r.data = json::reqRecord<AllWeeklyLecturesData>(json, "data", AllWeeklyLecturesData::fromJson);
    return r;
}

json::Json AllLecturesForUpcomingResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
