#pragma once

#include "apiservices/models/assignment/assignment_fields.h"
#include "apiservices/models/json_read.h"

#include <vector>

namespace ulvo {

// One recently uploaded assignment, without its files.
struct LatestUploadedAssignmentModelData : AssignmentFields {
    static LatestUploadedAssignmentModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The teacher's latest uploads.
struct LatestUploadedAssignmentResponseModel {
    std::vector<LatestUploadedAssignmentModelData> data;

    static LatestUploadedAssignmentResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
