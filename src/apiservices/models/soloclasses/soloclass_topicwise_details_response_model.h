#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One recording of a solo class room: a stream at the video service and the credentials
// the teacher's encoder streams with.
struct SoloClassRoomRecordings {
    std::int64_t id = 0;
    std::int64_t soloClassRoomId = 0;
    QString key;
    QString tpStreamId; // asset id at the video service
    QString status;
    QString createdAt;
    QString updatedAt;
    QString rtmpUrl;   // "rtmp_url"
    QString streamKey; // "stream_key"

    static SoloClassRoomRecordings fromJson(const json::Value& json);
    json::Json toJson() const;
};

// A topic with its solo recordings and files.
struct TransformedModelData {
    QString subjectId;
    QString topicId;
    QString topic;
    std::vector<SoloClassRoomRecordings> soloClassRoomRecordings; // "SoloClassRoomRecordings"
    std::vector<LiveClassRoomFile> soloClassRoomFiles;            // "SoloClassRoomFiles"

    static TransformedModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The solo recordings of one topic. Default-constructed it is the empty form.
struct SoloclassTopicwiseDetailsResponseModel {
    std::int64_t totalLectures = 0;
    TransformedModelData transformedData;

    static SoloclassTopicwiseDetailsResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
