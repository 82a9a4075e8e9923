#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/class_fields.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <vector>

namespace ulvo {

// A completed class of the teacher dashboard. Its JSON has the detail first, then the class
// fields. The detail is the live-class detail type; both have the same keys.
struct LatestCompletedClassesModelData : ClassFields {
    LiveClassRoomDetail liveClassRoomDetail; // "LiveClassRoomDetail"

    static LatestCompletedClassesModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The teacher's latest completed classes.
struct LatestCompletedClassesResponseModel {
    std::vector<LatestCompletedClassesModelData> data;

    static LatestCompletedClassesResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
