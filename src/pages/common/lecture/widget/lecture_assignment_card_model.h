#pragma once

#include "apiservices/models/assignment/all_assignment_response_model.h"
#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QString>

#include <vector>

namespace ulvo {

// One assignment of a lecture's topic as the lecture page lists it. Built by the client, so a
// writer and no reader.
struct LectureAssignmentCardModel {
    QString description;
    QString id;                                     // the assignment's id in decimal
    std::vector<LiveClassRoomFile> assignmentFiles; // "AssignmentFiles"

    static LectureAssignmentCardModel fromAssignment(const AllAssignmentModelData& assignment)
    {
        return {assignment.description, QString::number(assignment.id), assignment.assignmentFiles};
    }

    json::Json toJson() const
    {
        json::Json j = json::Json::object();
        j["description"] = json::str(description);
        j["id"] = json::str(id);
        j["AssignmentFiles"] = json::recordList(assignmentFiles);
        return j;
    }
};

} // namespace ulvo
