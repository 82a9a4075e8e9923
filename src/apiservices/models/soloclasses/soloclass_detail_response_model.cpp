/*
 * Reads the reply for one solo class from JSON and writes it back. Reading runs from the outside
 * in: the reply reads its data record, which hands each nested object to the reader of its own
 * type; writing follows the same nesting. The two outer keys go through the required readers and
 * everything below them through the optional ones. Each key is spelled out once in a fromJson and
 * once in the matching toJson, so a renamed key has to change in both.
 */
#include "apiservices/models/soloclasses/soloclass_detail_response_model.h"

namespace ulvo {

SoloResponseModelData SoloResponseModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "SoloResponseModelData");
    SoloResponseModelData r;
    r.id = json::optInt(json, "id");
    r.lectureNo = json::optInt(json, "lectureNo");
    r.mentorName = json::optText(json, "mentorName");
    r.subjectId = json::optText(json, "subjectId");
    r.topicId = json::optText(json, "topicId");
    r.topic = json::optText(json, "topic");
    r.agenda = json::optText(json, "agenda");
    r.description = json::optText(json, "description");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    return r;
}

// Numbers go in directly, while QString values pass through json::str to become JSON strings.
json::Json SoloResponseModelData::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["lectureNo"] = lectureNo;
    j["mentorName"] = json::str(mentorName);
    j["subjectId"] = json::str(subjectId);
    j["topicId"] = json::str(topicId);
    j["topic"] = json::str(topic);
    j["agenda"] = json::str(agenda);
    j["description"] = json::str(description);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    return j;
}

SoloClassDetail SoloClassDetail::fromJson(const json::Value& json)
{
    json::requireObject(json, "SoloClassDetail");
    SoloClassDetail r;
    // Mind the key's spelling: a small r in "Classroom" here, a capital R in the two list keys
    // below. JSON names are case-sensitive, so evening them out would make the lookup miss.
    r.soloClassroomDetails = json::optRecord<SoloResponseModelData>(
        json, "soloClassroomDetails", SoloResponseModelData::fromJson);
    // The key is singular although it holds a list of files.
    r.soloClassRoomFile =
        json::optList<LiveClassRoomFile>(json, "soloClassRoomFile", LiveClassRoomFile::fromJson);
    r.soloClassRoomRecordings = json::optList<SoloClassRoomRecordings>(
        json, "soloClassRoomRecordings", SoloClassRoomRecordings::fromJson);
    return r;
}

json::Json SoloClassDetail::toJson() const
{
    json::Json j = json::Json::object();
    // Written even when nothing was read into it: a default-constructed record comes out as an
    // object with zero numbers and empty texts, not as a missing key.
    j["soloClassroomDetails"] = soloClassroomDetails.toJson();
    j["soloClassRoomFile"] = json::recordList(soloClassRoomFile);
    j["soloClassRoomRecordings"] = json::recordList(soloClassRoomRecordings);
    return j;
}

SoloClassDetailResponseModel SoloClassDetailResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "SoloClassDetailResponseModel");
    SoloClassDetailResponseModel r;
    // The req readers match the "required" marks in the header; a change to what the reply must
    // hold belongs in both places.
    r.status = json::reqFlag(json, "status");
    r.data = json::reqRecord<SoloClassDetail>(json, "data", SoloClassDetail::fromJson);
    return r;
}

json::Json SoloClassDetailResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
