/*
 * Maps the reply for one solo recording between JSON and structs. It has the same outer form as
 * the live-class recording reply, a status and a single record, but the record does not derive
 * from ClassFields and lists its ten scalar fields itself. Files and recordings are nested lists,
 * converted by their own types.
 */
#include "apiservices/models/recording/view_solo_recording_response_model.h"

namespace ulvo {

RecordSoloVideoResponseModelData RecordSoloVideoResponseModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "RecordSoloVideoResponseModelData");
    RecordSoloVideoResponseModelData r;
    r.id = json::optInt(json, "id");
    // An integer like id, while subjectId and topicId are text.
    r.lectureNo = json::optInt(json, "lectureNo");
    r.description = json::optText(json, "description");
    r.subjectId = json::optText(json, "subjectId");
    r.topicId = json::optText(json, "topicId");
    r.topic = json::optText(json, "topic");
    r.agenda = json::optText(json, "agenda");
    r.mentorName = json::optText(json, "mentorName");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    // The files use the same record type as live classes, but the key here is SoloClassRoomFiles,
    // not LiveClassRoomFiles.
    r.soloClassRoomFiles =
        json::optList<LiveClassRoomFile>(json, "SoloClassRoomFiles", LiveClassRoomFile::fromJson);
    // Recordings, unlike files, have a solo type of their own.
    r.soloClassRoomRecordings = json::optList<SoloClassRoomRecordings>(
        json, "SoloClassRoomRecordings", SoloClassRoomRecordings::fromJson);
    return r;
}

json::Json RecordSoloVideoResponseModelData::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["lectureNo"] = lectureNo;
    j["description"] = json::str(description);
    j["subjectId"] = json::str(subjectId);
    j["topicId"] = json::str(topicId);
    j["topic"] = json::str(topic);
    j["agenda"] = json::str(agenda);
    j["mentorName"] = json::str(mentorName);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    // Both list keys are written even when the lists are empty.
    j["SoloClassRoomFiles"] = json::recordList(soloClassRoomFiles);
    j["SoloClassRoomRecordings"] = json::recordList(soloClassRoomRecordings);
    return j;
}

ViewSoloRecordingResponseModel ViewSoloRecordingResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "ViewSoloRecordingResponseModel");
    ViewSoloRecordingResponseModel r;
    r.status = json::optFlag(json, "status");
    // The record is read whatever the status says, so a caller that cares about the status has to
    // look at it separately.
    r.data = json::optRecord<RecordSoloVideoResponseModelData>(
        json, "data", RecordSoloVideoResponseModelData::fromJson);
    return r;
}

json::Json ViewSoloRecordingResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
