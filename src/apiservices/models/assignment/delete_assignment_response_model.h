#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Reply of the deletes of an assignment, a student's feedback and a timetable.
struct DeleteAssignmentResponseModel {
    QString message;

    static DeleteAssignmentResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
