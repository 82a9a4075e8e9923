#pragma once

#include "apiservices/models/feedback/all_student_feedback_response_model.h"
#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Reply of a new suggestion.
struct CreateStudentFeedbackResponseModel {
    QString message;    // required
    FeedbackModel data; // required

    static CreateStudentFeedbackResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
