#include "apiservices/models/assignment/all_assignment_response_model.h"

namespace ulvo {

AllAssignmentModelData AllAssignmentModelData::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllAssignmentModelData");
    AllAssignmentModelData r;
    r.id = json::optInt(json, "id");
    r.subjectId = json::optText(json, "subjectId");
    r.subjectName = json::optText(json, "subjectName");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    r.topicId = json::optText(json, "topicId");
    r.topicName = json::optText(json, "topicName");
    r.instructorName = json::optText(json, "instructorName");
    r.description = json::optText(json, "description");
    r.assignmentFiles =
        json::optList<LiveClassRoomFile>(json, "AssignmentFiles", LiveClassRoomFile::fromJson);
    return r;
}

json::Json AllAssignmentModelData::toJson() const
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
    j["AssignmentFiles"] = json::recordList(assignmentFiles);
    return j;
}

AllAssignmentResponseModel AllAssignmentResponseModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllAssignmentResponseModel");
    AllAssignmentResponseModel r;
    r.data = json::optList<AllAssignmentModelData>(json, "data", AllAssignmentModelData::fromJson);
    return r;
}

json::Json AllAssignmentResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["data"] = json::recordList(data);
    return j;
}

} // namespace ulvo
