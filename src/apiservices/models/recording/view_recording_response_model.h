#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/class_fields.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <vector>

namespace ulvo {

// A recorded live class with its files and streams (no leaderboard). Default-constructed
// it is the empty record, which also stands in for a missing answer.
struct RecordVideoResponseModelData : ClassFields {
    std::vector<LiveClassRoomFile> liveClassRoomFiles; // "LiveClassRoomFiles"
    LiveClassRoomDetail liveClassRoomDetail;           // "LiveClassRoomDetail"
    std::vector<LiveClassRoomRecordings>
        liveClassRoomRecordings; // "LiveClassRoomRecordings"; playback uses the first

    static RecordVideoResponseModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of one live-class recording.
struct ViewRecordingResponseModel {
    bool status = false;
    RecordVideoResponseModelData data;

    static ViewRecordingResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
