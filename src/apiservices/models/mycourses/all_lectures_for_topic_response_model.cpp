#include "apiservices/models/mycourses/all_lectures_for_topic_response_model.h"

namespace ulvo {

AllLecturesForTopicResponseModelData
AllLecturesForTopicResponseModelData::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllLecturesForTopicResponseModelData");
    AllLecturesForTopicResponseModelData r;
    r.readClassFields(json);
    r.liveClassRoomDetail = json::optRecord<LiveClassRoomDetail>(json, "LiveClassRoomDetail",
                                                                 LiveClassRoomDetail::fromJson);
    return r;
}

json::Json AllLecturesForTopicResponseModelData::toJson() const
{
    json::Json j = json::Json::object();
    writeClassFields(j);
    j["LiveClassRoomDetail"] = liveClassRoomDetail.toJson();
    return j;
}

AllLecturesForTopicResponseModel AllLecturesForTopicResponseModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllLecturesForTopicResponseModel");
    AllLecturesForTopicResponseModel r;
    r.message = json::optText(json, "message");
    r.data = json::optList<AllLecturesForTopicResponseModelData>(
        json, "data", AllLecturesForTopicResponseModelData::fromJson);
    return r;
}

json::Json AllLecturesForTopicResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["message"] = json::str(message);
    j["data"] = json::recordList(data);
    return j;
}

} // namespace ulvo
