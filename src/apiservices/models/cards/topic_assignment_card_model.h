#pragma once

#include "apiservices/models/assignment/all_assignment_response_model.h"
#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One assignment as a topic's assignment list shows it. Made by the client from an answer's
// record, so there is a writer and no reader. (Header-only: the state files in the core hold it.)
struct TopicAssignmentCardModel {
    std::int64_t id = 0;
    QString description;
    QString topicName;
    QString instructorName;
    std::vector<LiveClassRoomFile> assignmentFiles; // "AssignmentFiles"

    static TopicAssignmentCardModel fromAssignment(const AllAssignmentModelData& assignment)
    {
        TopicAssignmentCardModel card;
        card.id = assignment.id;
        card.description = assignment.description;
        card.topicName = assignment.topicName;
        card.instructorName = assignment.instructorName;
        card.assignmentFiles = assignment.assignmentFiles;
        return card;
    }

    json::Json toJson() const
    {
        json::Json j = json::Json::object();
        j["id"] = id;
        j["description"] = json::str(description);
        j["topicName"] = json::str(topicName);
        j["instructorName"] = json::str(instructorName);
        json::Json files = json::Json::array();
        for (const LiveClassRoomFile& f : assignmentFiles)
            files.push_back(f.toJson());
        j["AssignmentFiles"] = std::move(files);
        return j;
    }
};

} // namespace ulvo
