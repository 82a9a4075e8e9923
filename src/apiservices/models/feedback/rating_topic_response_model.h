#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Reply of a rating, and of ending a solo recording.
struct RatingTopicResponseModel {
    bool status = false; // required
    QString data;        // required

    static RatingTopicResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
