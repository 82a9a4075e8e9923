#include "apiservices/models/assignment/latest_upload_assignment_response_model.h"

namespace ulvo {

LatestUploadedAssignmentModelData
LatestUploadedAssignmentModelData::fromJson(const json::Json& json)
{
    json::requireObject(json, "LatestUploadedAssignmentModelData");
    LatestUploadedAssignmentModelData r;
    r.id = json::optInt(json, "id");
    r.subjectId = json::optText(json, "subjectId");
    r.subjectName = json::optText(json, "subjectName");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    r.topicId = json::optText(json, "topicId");
    r.topicName = json::optText(json, "topicName");
    r.instructorName = json::optText(json, "instructorName");
    r.description = json::optText(json, "description");
    return r;
}

json::Json LatestUploadedAssignmentModelData::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["subjectId"] = json::str(subjectId);
    j["subjectName"] = json::str(subjectName);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    j["topicId"] = json::str(topicId);
    j["topicName"] = json::str(topicName);
    j["instructorName"] = json::str(instructorName);
    j["description"] = json::str(description);
    return j;
}

LatestUploadedAssignmentResponseModel
LatestUploadedAssignmentResponseModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "LatestUploadedAssignmentResponseModel");
    LatestUploadedAssignmentResponseModel r;
    r.data = json::optList<LatestUploadedAssignmentModelData>(
        json, "data", LatestUploadedAssignmentModelData::fromJson);
    return r;
}

json::Json LatestUploadedAssignmentResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["data"] = json::recordList(data);
    return j;
}

} // namespace ulvo
