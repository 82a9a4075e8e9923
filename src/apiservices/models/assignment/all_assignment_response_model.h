#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One assignment with its files.
struct AllAssignmentModelData {
    std::int64_t id = 0;
    QString subjectId;
    QString subjectName;
    QString createdAt;
    QString updatedAt;
    QString topicId;
    QString topicName;
    QString instructorName;
    QString description;
    std::vector<LiveClassRoomFile> assignmentFiles; // "AssignmentFiles"

    static AllAssignmentModelData fromJson(const json::Json& json);
    json::Json toJson() const;
};

// The assignments of a topic, or the recent ones.
struct AllAssignmentResponseModel {
    std::vector<AllAssignmentModelData> data;

    static AllAssignmentResponseModel fromJson(const json::Json& json);
    json::Json toJson() const;
};

} // namespace ulvo
