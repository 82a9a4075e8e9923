#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// Body that asks for one page of suggestions; pages count from 1.
struct AllStudentFeedbackRequestModel {
    std::int64_t limit = 0;
    std::int64_t page = 0;
    QString search;

    json::Json toJson() const;
};

} // namespace ulvo
