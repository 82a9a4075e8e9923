#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One student's suggestion.
struct FeedbackModel {
    std::int64_t id = 0;
    QString studentName;
    QString studentEmail;
    QString feedback;
    QString createdAt;
    QString updatedAt;

    static FeedbackModel fromJson(const json::Value& json);
    json::Json toJson() const;
    bool operator==(const FeedbackModel&) const = default;
};

// One page of suggestions; every key is required.
struct AllStudentFeedbackResponseModel {
    std::int64_t total = 0;          // required
    std::int64_t page = 0;           // required
    std::int64_t totalPages = 0;     // required
    QString message;                 // required
    std::vector<FeedbackModel> data; // required

    static AllStudentFeedbackResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
