#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The server's notice that a running poll got more time.
struct IncreasePollTimeModel {
    QString questionId;
    std::int64_t timeIncreaseBy = 0; // seconds

    static IncreasePollTimeModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
