#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// A recorded live class with its files and streams (no leaderboard). Default-constructed
// it is the empty record, which also stands in for a missing answer.
struct RecordVideoResponseModelData {
    std::int64_t id = 0;
    QString roomId;
    QString scheduledDate;      // ISO 8601 date
    QString scheduledStartTime; // "HH:mm:ss"
    QString scheduledEndTime;
    QString mentorId;
    QString mentorName;
    QString mentorEmail;
    QString mentorMobile;
    bool muteAllStudents = false;
    bool blockStudentsCamera = false;
    QString subjectId;
    QString subjectName;
    QString classStatus; // "SCHEDULED", "ONGOING", "NOT_STARTED", "FINISHED", "NOT_CONDUCTED"
    QString classType;
    QString classLevel;
    QString createdAt;
    QString updatedAt;
    std::vector<LiveClassRoomFile> liveClassRoomFiles; // "LiveClassRoomFiles"
    LiveClassRoomDetail liveClassRoomDetail;           // "LiveClassRoomDetail"
    std::vector<LiveClassRoomRecordings>
        liveClassRoomRecordings; // "LiveClassRoomRecordings"; playback uses the first

    static RecordVideoResponseModelData fromJson(const json::Json& json);
    json::Json toJson() const;
};

// Reply of one live-class recording.
struct ViewRecordingResponseModel {
    bool status = false;
    RecordVideoResponseModelData data;

    static ViewRecordingResponseModel fromJson(const json::Json& json);
    json::Json toJson() const;
};

} // namespace ulvo
