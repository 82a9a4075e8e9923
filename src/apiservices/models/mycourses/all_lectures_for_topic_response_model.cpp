/*
 * Maps the lectures of a topic between JSON and structs, with the inherited class fields and one
 * nested detail per lecture. The reply's message and list are left to the shared templates.
 */
#include "apiservices/models/mycourses/all_lectures_for_topic_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

AllLecturesForTopicResponseModelData
AllLecturesForTopicResponseModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllLecturesForTopicResponseModelData");
    AllLecturesForTopicResponseModelData r;
    // Relies on the object check above; readClassFields makes none of its own.
    r.readClassFields(json);
    r.liveClassRoomDetail = json::optRecord<LiveClassRoomDetail>(json, "LiveClassRoomDetail",
                                                                 LiveClassRoomDetail::fromJson);
    return r;
}

json::Json AllLecturesForTopicResponseModelData::toJson() const
{
    json::Json j = json::Json::object();
    writeClassFields(j);
    // No LiveClassRoomFiles key is written, so a record read with files comes out without them.
    j["LiveClassRoomDetail"] = liveClassRoomDetail.toJson();
    return j;
}

AllLecturesForTopicResponseModel AllLecturesForTopicResponseModel::fromJson(const json::Value& json)
{
    return json::readMessageAndDataList<AllLecturesForTopicResponseModel>(
        json, "AllLecturesForTopicResponseModel");
}

json::Json AllLecturesForTopicResponseModel::toJson() const
{
    return json::writeMessageAndDataList(*this);
}

} // namespace ulvo
