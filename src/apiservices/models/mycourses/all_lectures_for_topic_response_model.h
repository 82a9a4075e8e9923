#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// A lecture of a topic: the class fields and the detail; any files sent along are not kept.
struct AllLecturesForTopicResponseModelData {
    std::int64_t id = 0;
    QString roomId;
    QString scheduledDate;      // ISO 8601 date
    QString scheduledStartTime; // "HH:mm:ss"
    QString scheduledEndTime;
    QString mentorId;
    QString mentorName;
    QString mentorEmail;
    QString mentorMobile;
    bool muteAllStudents = false;
    bool blockStudentsCamera = false;
    QString subjectId;
    QString subjectName;
    QString classStatus; // "SCHEDULED", "ONGOING", "NOT_STARTED", "FINISHED", "NOT_CONDUCTED"
    QString classType;
    QString classLevel;
    QString createdAt;
    QString updatedAt;
    LiveClassRoomDetail liveClassRoomDetail; // "LiveClassRoomDetail"

    static AllLecturesForTopicResponseModelData fromJson(const json::Json& json);
    json::Json toJson() const;
};

// The lectures of one topic.
struct AllLecturesForTopicResponseModel {
    QString message;
    std::vector<AllLecturesForTopicResponseModelData> data;

    static AllLecturesForTopicResponseModel fromJson(const json::Json& json);
    json::Json toJson() const;
};

} // namespace ulvo
