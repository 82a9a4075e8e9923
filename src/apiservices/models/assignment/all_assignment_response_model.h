#pragma once

#include "apiservices/models/assignment/assignment_fields.h"
#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"

#include <vector>

namespace ulvo {

// One assignment with its files.
struct AllAssignmentModelData : AssignmentFields {
    std::vector<LiveClassRoomFile> assignmentFiles; // "AssignmentFiles"

    static AllAssignmentModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The assignments of a topic, or the recent ones.
struct AllAssignmentResponseModel {
    std::vector<AllAssignmentModelData> data;

    static AllAssignmentResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
