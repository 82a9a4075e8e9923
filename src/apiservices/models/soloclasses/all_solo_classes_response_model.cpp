/*
 * Maps a list of solo classes between JSON and structs. The record is converted here field by
 * field, and the reply, whose only member is the list, goes through the shared data-list
 * templates. The record has the same ten scalar fields as the solo recording's record but no files
 * or recordings.
 */
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

AllSoloClassesModelData AllSoloClassesModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllSoloClassesModelData");
    AllSoloClassesModelData r;
    r.subjectId = json::optText(json, "subjectId");
    r.mentorName = json::optText(json, "mentorName");
    r.topicId = json::optText(json, "topicId");
    r.topic = json::optText(json, "topic");
    r.agenda = json::optText(json, "agenda");
    r.description = json::optText(json, "description");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    // The two integers come last here and in toJson, while the solo recording's record has them
    // first.
    r.id = json::optInt(json, "id");
    r.lectureNo = json::optInt(json, "lectureNo");
    return r;
}

json::Json AllSoloClassesModelData::toJson() const
{
    json::Json j = json::Json::object();
    j["subjectId"] = json::str(subjectId);
    j["mentorName"] = json::str(mentorName);
    j["topicId"] = json::str(topicId);
    j["topic"] = json::str(topic);
    j["agenda"] = json::str(agenda);
    j["description"] = json::str(description);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    j["id"] = id;
    j["lectureNo"] = lectureNo;
    return j;
}

AllSoloClassesResponseModel AllSoloClassesResponseModel::fromJson(const json::Value& json)
{
    // The plain list reader fits because this reply has no message; the lecture replies use
    // readMessageAndDataList instead.
    return json::readDataList<AllSoloClassesResponseModel>(json, "AllSoloClassesResponseModel");
}

json::Json AllSoloClassesResponseModel::toJson() const
{
    return json::writeDataList(*this);
}

} // namespace ulvo
