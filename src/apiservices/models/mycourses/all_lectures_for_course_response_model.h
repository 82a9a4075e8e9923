#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/class_fields.h"
#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QString>

#include <vector>

namespace ulvo {

// A class of a course lecture list or of the upcoming lists: the class fields with its
// files and detail. Default-constructed it is the empty record.
struct AllLecturesForCourseResponseModelData : ClassFields {
    std::vector<LiveClassRoomFile> liveClassRoomFiles; // "LiveClassRoomFiles"
    LiveClassRoomDetail liveClassRoomDetail;           // "LiveClassRoomDetail"

    static AllLecturesForCourseResponseModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The lectures of one class type and level.
struct AllLecturesForCourseResponseModel {
    QString message;
    std::vector<AllLecturesForCourseResponseModelData> data;

    static AllLecturesForCourseResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
