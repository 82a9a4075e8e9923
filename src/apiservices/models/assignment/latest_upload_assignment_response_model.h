#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One recently uploaded assignment, without its files.
struct LatestUploadedAssignmentModelData {
    std::int64_t id = 0;
    QString subjectId;
    QString subjectName;
    QString createdAt;
    QString updatedAt;
    QString topicId;
    QString topicName;
    QString instructorName;
    QString description;

    static LatestUploadedAssignmentModelData fromJson(const json::Json& json);
    json::Json toJson() const;
};

// The teacher's latest uploads.
struct LatestUploadedAssignmentResponseModel {
    std::vector<LatestUploadedAssignmentModelData> data;

    static LatestUploadedAssignmentResponseModel fromJson(const json::Json& json);
    json::Json toJson() const;
};

} // namespace ulvo
