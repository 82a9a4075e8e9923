#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The number of the last lecture of the kind asked for; the forms offer the next one.
struct GetLectureNoResponseModel {
    QString message;       // required
    std::int64_t data = 0; // required

    static GetLectureNoResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
