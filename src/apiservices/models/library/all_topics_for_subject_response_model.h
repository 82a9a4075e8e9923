#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <vector>

namespace ulvo {

// One topic of a subject.
struct AllTopicsForSubjectResponseModelResult {
    QString id; // decimal digits, sent as a JSON string
    QString name;

    static AllTopicsForSubjectResponseModelResult fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of the topics of one subject.
struct AllTopicsForSubjectResponseModel {
    bool status = false;
    QString response_message;
    std::vector<AllTopicsForSubjectResponseModelResult> result;

    static AllTopicsForSubjectResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
