#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// One student's rating of a topic with its comment, built by the client: a writer, no reader.
struct RatingFeedbackCardModal {
    QString raterName;
    QString feedback;
    std::int64_t rating = 0;

    bool operator==(const RatingFeedbackCardModal&) const = default;

    json::Json toJson() const
    {
        json::Json j = json::Json::object();
        j["raterName"] = json::str(raterName);
        j["feedback"] = json::str(feedback);
        j["rating"] = rating;
        return j;
    }
};

} // namespace ulvo
