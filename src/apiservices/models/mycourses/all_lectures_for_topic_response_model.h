#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/class_fields.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QString>

#include <vector>

namespace ulvo {

// A lecture of a topic: the class fields and the detail; any files sent along are not kept.
struct AllLecturesForTopicResponseModelData : ClassFields {
    LiveClassRoomDetail liveClassRoomDetail; // "LiveClassRoomDetail"

    static AllLecturesForTopicResponseModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The lectures of one topic.
struct AllLecturesForTopicResponseModel {
    QString message;
    std::vector<AllLecturesForTopicResponseModelData> data;

    static AllLecturesForTopicResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
