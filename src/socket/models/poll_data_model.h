#pragma once

#include "apiservices/models/json_read.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace ulvo {

// A live poll question. The empty poll (no correct answers) stands for "no poll".
struct PollDataModel {
    // The most options a question has (the composer's "A" to "J"); no more correct answers are
    // read.
    static constexpr std::size_t kMaxOptions = 10;

    QStringList correctAnswers;
    std::int64_t noOfOptions = 0;
    std::int64_t questionNo = 0;
    std::int64_t time = 0;
    QString questionId;
    QString type;

    static PollDataModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
