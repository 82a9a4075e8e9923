#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// The solo class itself.
struct SoloResponseModelData {
    std::int64_t id = 0;
    std::int64_t lectureNo = 0;
    QString mentorName;
    QString subjectId;
    QString topicId;
    QString topic;
    QString agenda;
    QString description;
    QString createdAt;
    QString updatedAt;

    static SoloResponseModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// A solo class with its files and recordings. Default-constructed it is the empty form.
struct SoloClassDetail {
    SoloResponseModelData soloClassroomDetails;
    std::vector<LiveClassRoomFile> soloClassRoomFile;
    std::vector<SoloClassRoomRecordings> soloClassRoomRecordings;

    static SoloClassDetail fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of one solo class.
struct SoloClassDetailResponseModel {
    bool status = false;  // required
    SoloClassDetail data; // required

    static SoloClassDetailResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
