/*
 * Maps a list of classes, each with its files and detail, between JSON and structs. A record
 * handles the inherited class fields with one call and then its two nested parts, and the reply
 * leaves its message and data list to the shared templates.
 */
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

AllLecturesForCourseResponseModelData
AllLecturesForCourseResponseModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllLecturesForCourseResponseModelData");
    AllLecturesForCourseResponseModelData r;
    // Has to follow requireObject, because readClassFields relies on its caller to have checked
    // that json is an object.
    r.readClassFields(json);
    r.liveClassRoomFiles =
        json::optList<LiveClassRoomFile>(json, "LiveClassRoomFiles", LiveClassRoomFile::fromJson);
    r.liveClassRoomDetail = json::optRecord<LiveClassRoomDetail>(json, "LiveClassRoomDetail",
                                                                 LiveClassRoomDetail::fromJson);
    return r;
}

json::Json AllLecturesForCourseResponseModelData::toJson() const
{
    json::Json j = json::Json::object();
    writeClassFields(j);
    j["LiveClassRoomFiles"] = json::recordList(liveClassRoomFiles);
    j["LiveClassRoomDetail"] = liveClassRoomDetail.toJson();
    return j;
}

AllLecturesForCourseResponseModel
AllLecturesForCourseResponseModel::fromJson(const json::Value& json)
{
    return json::readMessageAndDataList<AllLecturesForCourseResponseModel>(
        json, "AllLecturesForCourseResponseModel");
}

json::Json AllLecturesForCourseResponseModel::toJson() const
{
    return json::writeMessageAndDataList(*this);
}

} // namespace ulvo
