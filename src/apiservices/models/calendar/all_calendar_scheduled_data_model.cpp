/*
 * Converts the calendar's scheduled classes between JSON and records. The reply type hands its
 * list to the shared templates, which call CalendarModel for one entry at a time.
 */
#include "apiservices/models/calendar/all_calendar_scheduled_data_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

CalendarModel CalendarModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "CalendarModel");
    CalendarModel r;
    r.id = json::optInt(json, "id");
    r.title = json::optText(json, "title");
    r.classType = json::optText(json, "classType");
    r.classLevel = json::optText(json, "classLevel");
    // Both times stay text as received: nothing here parses them or checks that start comes before
    // end.
    r.start = json::optText(json, "start");
    r.end = json::optText(json, "end");
    return r;
}

json::Json CalendarModel::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["title"] = json::str(title);
    j["classType"] = json::str(classType);
    j["classLevel"] = json::str(classLevel);
    j["start"] = json::str(start);
    j["end"] = json::str(end);
    return j;
}

AllCalendarScheduledDataModel AllCalendarScheduledDataModel::fromJson(const json::Value& json)
{
    // The data key is optional, but the reply must be an object; the name passed along is the
    // label for that check.
    return json::readDataList<AllCalendarScheduledDataModel>(json, "AllCalendarScheduledDataModel");
}

json::Json AllCalendarScheduledDataModel::toJson() const
{
    return json::writeDataList(*this);
}

} // namespace ulvo
