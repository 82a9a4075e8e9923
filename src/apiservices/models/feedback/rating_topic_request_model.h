#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// Body of a class rating.
struct RatingTopicRequestModel {
    std::int64_t rating = 0;
    std::int64_t topicId = 0;
    QString feedback;

    json::Json toJson() const;
};

} // namespace ulvo
