/*
 * Maps the reply for one live-class recording between JSON and structs. The reply holds a status
 * and a single record, and that record joins the inherited class fields with files, a detail and
 * the recorded streams. Each level makes its own object check and leaves the nested parts to their
 * own fromJson and toJson.
 */
#include "apiservices/models/recording/view_recording_response_model.h"

namespace ulvo {

RecordVideoResponseModelData RecordVideoResponseModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "RecordVideoResponseModelData");
    RecordVideoResponseModelData r;
    // Comes after the object check, which readClassFields leaves to its caller.
    r.readClassFields(json);
    r.liveClassRoomFiles =
        json::optList<LiveClassRoomFile>(json, "LiveClassRoomFiles", LiveClassRoomFile::fromJson);
    r.liveClassRoomDetail = json::optRecord<LiveClassRoomDetail>(json, "LiveClassRoomDetail",
                                                                 LiveClassRoomDetail::fromJson);
    // Playback uses the first entry, so the order of this list matters.
    r.liveClassRoomRecordings = json::optList<LiveClassRoomRecordings>(
        json, "LiveClassRoomRecordings", LiveClassRoomRecordings::fromJson);
    return r;
}

json::Json RecordVideoResponseModelData::toJson() const
{
    json::Json j = json::Json::object();
    writeClassFields(j);
    j["LiveClassRoomFiles"] = json::recordList(liveClassRoomFiles);
    j["LiveClassRoomDetail"] = liveClassRoomDetail.toJson();
    j["LiveClassRoomRecordings"] = json::recordList(liveClassRoomRecordings);
    return j;
}

ViewRecordingResponseModel ViewRecordingResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "ViewRecordingResponseModel");
    ViewRecordingResponseModel r;
    r.status = json::optFlag(json, "status");
    r.data = json::optRecord<RecordVideoResponseModelData>(json, "data",
                                                           RecordVideoResponseModelData::fromJson);
    return r;
}

json::Json ViewRecordingResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    // Written whatever the status is, so a default-constructed reply still gives a data object.
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
