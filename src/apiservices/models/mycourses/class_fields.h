#pragma once

#include "apiservices/models/json_read.h"

namespace ulvo::json {

// The eighteen scalar fields that every class record repeats, read and written alike. Works on
// any record that declares them under the same names.
template <typename Class> void readClassFields(const Json& json, Class& r)
{
    r.id = optInt(json, "id");
    r.roomId = optText(json, "roomId");
    r.scheduledDate = optText(json, "scheduledDate");
    r.scheduledStartTime = optText(json, "scheduledStartTime");
    r.scheduledEndTime = optText(json, "scheduledEndTime");
    r.mentorId = optText(json, "mentorId");
    r.mentorName = optText(json, "mentorName");
    r.mentorEmail = optText(json, "mentorEmail");
    r.mentorMobile = optText(json, "mentorMobile");
    r.muteAllStudents = optFlag(json, "muteAllStudents");
    r.blockStudentsCamera = optFlag(json, "blockStudentsCamera");
    r.subjectId = optText(json, "subjectId");
    r.subjectName = optText(json, "subjectName");
    r.classStatus = optText(json, "classStatus");
    r.classType = optText(json, "classType");
    r.classLevel = optText(json, "classLevel");
    r.createdAt = optText(json, "createdAt");
    r.updatedAt = optText(json, "updatedAt");
}

template <typename Class> void writeClassFields(const Class& r, Json& j)
{
    j["id"] = r.id;
    j["roomId"] = str(r.roomId);
    j["scheduledDate"] = str(r.scheduledDate);
    j["scheduledStartTime"] = str(r.scheduledStartTime);
    j["scheduledEndTime"] = str(r.scheduledEndTime);
    j["mentorId"] = str(r.mentorId);
    j["mentorName"] = str(r.mentorName);
    j["mentorEmail"] = str(r.mentorEmail);
    j["mentorMobile"] = str(r.mentorMobile);
    j["muteAllStudents"] = r.muteAllStudents;
    j["blockStudentsCamera"] = r.blockStudentsCamera;
    j["subjectId"] = str(r.subjectId);
    j["subjectName"] = str(r.subjectName);
    j["classStatus"] = str(r.classStatus);
    j["classType"] = str(r.classType);
    j["classLevel"] = str(r.classLevel);
    j["createdAt"] = str(r.createdAt);
    j["updatedAt"] = str(r.updatedAt);
}

} // namespace ulvo::json
