#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/class_fields.h"
#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// Chapter and topic detail of a class. The completed-class record uses the same type.
struct LiveClassRoomDetail {
    std::int64_t id = 0;
    QString chapterId;
    QString chapterName;
    QString topicId;
    QString topicName;
    QString agenda; // lines separated by CR LF
    QString description;
    std::int64_t classRoomId = 0;
    std::int64_t lectureNo = 0;
    QString createdAt;
    QString updatedAt;

    static LiveClassRoomDetail fromJson(const json::Value& json);
    json::Json toJson() const;
};

// One stream of a class at the video service.
struct LiveClassRoomRecordings {
    std::int64_t id = 0;
    QString key;
    QString tpStreamId; // asset id at the video service
    QString status;
    QString createdAt;
    QString updatedAt;
    QString rtmpUrl;   // "rtmp_url": where the teacher's encoder streams to
    QString streamKey; // "stream_key"

    static LiveClassRoomRecordings fromJson(const json::Value& json);
    json::Json toJson() const;
};

// One row of a class's final leaderboard.
struct LeaderBoards {
    std::int64_t id = 0;
    std::int64_t classRoomId = 0;
    std::int64_t correctAnswers = 0;
    std::int64_t combinedResponseTime = 0; // seconds
    QString peerId;
    QString peerName;
    QString peerEmail;
    QString createdAt;
    QString updatedAt;

    static LeaderBoards fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The full record of one live class. Default-constructed it is the empty record.
struct LecturesDetailResponseModelData : ClassFields {
    std::vector<LiveClassRoomFile> liveClassRoomFiles;            // "LiveClassRoomFiles"
    LiveClassRoomDetail liveClassRoomDetail;                      // "LiveClassRoomDetail"
    std::vector<LiveClassRoomRecordings> liveClassRoomRecordings; // "LiveClassRoomRecordings"
    std::vector<LeaderBoards> leaderBoards;                       // "LeaderBoards"

    static LecturesDetailResponseModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

struct AllLecturesData {
    LecturesDetailResponseModelData liveClassRoom; // required
    std::int64_t questionLogCount = 0;             // required

    static AllLecturesData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of the lecture detail by id.
struct LectureDetailByRoomIdResponseModel {
    QString message;      // required
    AllLecturesData data; // required

    static LectureDetailByRoomIdResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
