#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The eighteen scalar fields that every class record carries, read and written alike. Each
// record derives from it and places them among its own keys where its JSON form has them.
struct ClassFields {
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

    // All optional; the caller has checked that json is an object.
    void readClassFields(const json::Value& json);
    // Appends the eighteen keys to j in their fixed order.
    void writeClassFields(json::Json& j) const;
};

} // namespace ulvo
