/*
 * Converts the timetable reply, a message and a list of uploaded documents, between JSON and
 * records. The shared templates handle the outer object and call TimeTableDataModel for the items.
 */
#include "apiservices/models/calendar/timetable_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

TimeTableDataModel TimeTableDataModel::fromJson(const json::Value& json)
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

TimeTableResponseDataModel TimeTableResponseDataModel::fromJson(const json::Value& json)
{
    // Unlike the plain list reader, this one also fills message, so the reply type must have both
    // a message and a data member.
    return json::readMessageAndDataList<TimeTableResponseDataModel>(json,
                                                                    "TimeTableResponseDataModel");
}

json::Json TimeTableResponseDataModel::toJson() const
{
    return json::writeMessageAndDataList(*this);
}

} // namespace ulvo
