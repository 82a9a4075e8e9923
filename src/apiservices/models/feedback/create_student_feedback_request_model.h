#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of a new suggestion.
struct CreateStudentFeedbackRequestModel {
    QString feedback;
    QString studentEmail;
    QString studentName;

    json::Json toJson() const;
};

} // namespace ulvo
