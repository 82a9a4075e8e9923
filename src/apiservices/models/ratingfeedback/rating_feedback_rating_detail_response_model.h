/*
 * Declares a topic's ratings as plain values: the reply owns its list of ratings, and each type
 * converts itself to and from JSON.
 */
#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One student's rating of a topic.
struct RatingDetailModelData {
    std::int64_t id = 0;
    // Zero until read; fromJson applies no range check of its own.
    std::int64_t rating = 0;
    // Carried by each rating in addition to the topicId of the reply.
    QString topicId;
    QString raterId;
    QString raterName;
    QString feedback;
    QString createdAt;
    QString updatedAt;

    static RatingDetailModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The ratings of one topic.
struct RatingFeedbackRatingDetailResponseModel {
    QString topicId;
    std::vector<RatingDetailModelData> topicDetails;

    static RatingFeedbackRatingDetailResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
