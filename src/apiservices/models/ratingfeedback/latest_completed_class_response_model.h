#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// A completed class of the teacher dashboard: its detail first, then the class fields.
// The detail is the live-class detail type; both have the same keys.
struct LatestCompletedClassesModelData {
    LiveClassRoomDetail liveClassRoomDetail; // "LiveClassRoomDetail"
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

    static LatestCompletedClassesModelData fromJson(const json::Json& json);
    json::Json toJson() const;
};

// The teacher's latest completed classes.
struct LatestCompletedClassesResponseModel {
    std::vector<LatestCompletedClassesModelData> data;

    static LatestCompletedClassesResponseModel fromJson(const json::Json& json);
    json::Json toJson() const;
};

} // namespace ulvo
