#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// A completed live class of the teacher's dashboard, built by the client: a writer, no reader.
struct LatestCompletedClassCardModel {
    QString id;
    QString topicName;
    QString topicId;
    QString mentorName;
    QString description;

    bool operator==(const LatestCompletedClassCardModel&) const = default;

    json::Json toJson() const
    {
        json::Json j = json::Json::object();
        j["id"] = json::str(id);
        j["topicName"] = json::str(topicName);
        j["topicId"] = json::str(topicId);
        j["mentorName"] = json::str(mentorName);
        j["description"] = json::str(description);
        return j;
    }
};

} // namespace ulvo
