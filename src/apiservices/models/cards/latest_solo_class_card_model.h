#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// A solo class room of the teacher's dashboard, built by the client: a writer and no reader.
struct LatestSoloClassCardModel {
    QString id;
    QString topicId;
    QString topic;
    QString mentorName;
    QString description;

    bool operator==(const LatestSoloClassCardModel&) const = default;

    json::Json toJson() const
    {
        json::Json j = json::Json::object();
        j["id"] = json::str(id);
        j["topicId"] = json::str(topicId);
        j["topic"] = json::str(topic);
        j["mentorName"] = json::str(mentorName);
        j["description"] = json::str(description);
        return j;
    }
};

} // namespace ulvo
