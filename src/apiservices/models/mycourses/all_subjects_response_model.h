#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <vector>

namespace ulvo {

// One subject, shown as a course.
struct AllSubjectsResponseModelResult {
    QString id; // decimal digits, sent as a JSON string
    QString name;

    static AllSubjectsResponseModelResult fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of the subject list.
struct AllSubjectsResponseModel {
    bool status = false;
    QString response_message;
    std::vector<AllSubjectsResponseModelResult> result;

    static AllSubjectsResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
