#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// The row of a recent or latest assignment. Built by the client from an assignment record, so
// there is a writer and no reader.
struct LatestAssignmentCardModel {
    QString id;
    QString topicName;
    QString topicId;
    QString instructorName;
    QString description;

    // State records that hold these rows compare them by value.
    bool operator==(const LatestAssignmentCardModel&) const = default;

    json::Json toJson() const
    {
        json::Json j = json::Json::object();
        j["id"] = json::str(id);
        j["topicName"] = json::str(topicName);
        j["topicId"] = json::str(topicId);
        j["instructorName"] = json::str(instructorName);
        j["description"] = json::str(description);
        return j;
    }
};

} // namespace ulvo
