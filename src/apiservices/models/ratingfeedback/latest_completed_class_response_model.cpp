/*
 * Maps the teacher's completed classes between JSON and structs. Each record joins the inherited
 * class fields with one nested detail, and the reply, which has no message, uses the plain
 * data-list templates.
 */
#include "apiservices/models/ratingfeedback/latest_completed_class_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

LatestCompletedClassesModelData LatestCompletedClassesModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "LatestCompletedClassesModelData");
    LatestCompletedClassesModelData r;
    r.liveClassRoomDetail = json::optRecord<LiveClassRoomDetail>(json, "LiveClassRoomDetail",
                                                                 LiveClassRoomDetail::fromJson);
    // Fields are looked up by key, but the object check has to come before this call.
    r.readClassFields(json);
    return r;
}

json::Json LatestCompletedClassesModelData::toJson() const
{
    json::Json j = json::Json::object();
    // Written before the class fields, the reverse of the lecture records, because this JSON form
    // has the detail first.
    j["LiveClassRoomDetail"] = liveClassRoomDetail.toJson();
    writeClassFields(j);
    return j;
}

LatestCompletedClassesResponseModel
LatestCompletedClassesResponseModel::fromJson(const json::Value& json)
{
    return json::readDataList<LatestCompletedClassesResponseModel>(
        json, "LatestCompletedClassesResponseModel");
}

json::Json LatestCompletedClassesResponseModel::toJson() const
{
    return json::writeDataList(*this);
}

} // namespace ulvo
