/*
 * Reads and writes the scalar fields that the class records inherit, so that a record needs one
 * call for them in each direction. Neither method checks or creates the JSON value: the record's
 * fromJson makes the object check first, and its toJson creates the object. The two methods use
 * the same keys, so a new field has to be added to both.
 */
#include "apiservices/models/mycourses/class_fields.h"

namespace ulvo {

void ClassFields::readClassFields(const json::Value& json)
{
    // The only integer here; roomId, mentorId and subjectId are kept as text.
    id = json::optInt(json, "id");
    roomId = json::optText(json, "roomId");
    scheduledDate = json::optText(json, "scheduledDate");
    scheduledStartTime = json::optText(json, "scheduledStartTime");
    scheduledEndTime = json::optText(json, "scheduledEndTime");
    mentorId = json::optText(json, "mentorId");
    mentorName = json::optText(json, "mentorName");
    mentorEmail = json::optText(json, "mentorEmail");
    mentorMobile = json::optText(json, "mentorMobile");
    muteAllStudents = json::optFlag(json, "muteAllStudents");
    blockStudentsCamera = json::optFlag(json, "blockStudentsCamera");
    subjectId = json::optText(json, "subjectId");
    subjectName = json::optText(json, "subjectName");
    classStatus = json::optText(json, "classStatus");
    classType = json::optText(json, "classType");
    classLevel = json::optText(json, "classLevel");
    createdAt = json::optText(json, "createdAt");
    updatedAt = json::optText(json, "updatedAt");
}

// Adds to the caller's object instead of returning one, so the place of this call decides where
// the keys stand, for example before the files of a lecture but after the detail of a completed
// class.
void ClassFields::writeClassFields(json::Json& j) const
{
    j["id"] = id;
    j["roomId"] = json::str(roomId);
    j["scheduledDate"] = json::str(scheduledDate);
    j["scheduledStartTime"] = json::str(scheduledStartTime);
    j["scheduledEndTime"] = json::str(scheduledEndTime);
    j["mentorId"] = json::str(mentorId);
    j["mentorName"] = json::str(mentorName);
    j["mentorEmail"] = json::str(mentorEmail);
    j["mentorMobile"] = json::str(mentorMobile);
    j["muteAllStudents"] = muteAllStudents;
    j["blockStudentsCamera"] = blockStudentsCamera;
    j["subjectId"] = json::str(subjectId);
    j["subjectName"] = json::str(subjectName);
    j["classStatus"] = json::str(classStatus);
    j["classType"] = json::str(classType);
    j["classLevel"] = json::str(classLevel);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
}

} // namespace ulvo
