#include "apiservices/models/calendar/timetable_response_model.h"

namespace ulvo {

TimeTableDataModel TimeTableDataModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "TimeTableDataModel");
    TimeTableDataModel r;
    r.id = json::optInt(json, "id");
    r.url = json::optText(json, "url");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    return r;
}

json::Json TimeTableDataModel::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["url"] = json::str(url);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    return j;
}

TimeTableResponseDataModel TimeTableResponseDataModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "TimeTableResponseDataModel");
    TimeTableResponseDataModel r;
    r.message = json::optText(json, "message");
    r.data = json::optList<TimeTableDataModel>(json, "data", TimeTableDataModel::fromJson);
    return r;
}

json::Json TimeTableResponseDataModel::toJson() const
{
    json::Json j = json::Json::object();
    j["message"] = json::str(message);
    j["data"] = json::recordList(data);
    return j;
}

} // namespace ulvo
