#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// A solo class as the recording player needs it. Default-constructed it is the empty form.
struct RecordSoloVideoResponseModelData {
    std::int64_t id = 0;
    std::int64_t lectureNo = 0;
    QString description;
    QString subjectId;
    QString topicId;
    QString topic;
    QString agenda;
    QString mentorName;
    QString createdAt;
    QString updatedAt;
    std::vector<LiveClassRoomFile> soloClassRoomFiles;            // "SoloClassRoomFiles"
    std::vector<SoloClassRoomRecordings> soloClassRoomRecordings; // "SoloClassRoomRecordings"

    static RecordSoloVideoResponseModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of one solo recording.
struct ViewSoloRecordingResponseModel {
    bool status = false;
    RecordSoloVideoResponseModelData data;

    static ViewSoloRecordingResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
