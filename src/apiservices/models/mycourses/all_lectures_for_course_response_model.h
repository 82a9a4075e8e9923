#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// A class of a course lecture list or of the upcoming lists: the class fields with its
// files and detail. Default-constructed it is the empty record.
struct AllLecturesForCourseResponseModelData {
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
    std::vector<LiveClassRoomFile> liveClassRoomFiles; // "LiveClassRoomFiles"
    LiveClassRoomDetail liveClassRoomDetail;           // "LiveClassRoomDetail"

    static AllLecturesForCourseResponseModelData fromJson(const json::Json& json);
    json::Json toJson() const;
};

// The lectures of one class type and level.
struct AllLecturesForCourseResponseModel {
    QString message;
    std::vector<AllLecturesForCourseResponseModelData> data;

    static AllLecturesForCourseResponseModel fromJson(const json::Json& json);
    json::Json toJson() const;
};

} // namespace ulvo
