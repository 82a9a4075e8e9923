#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <vector>

namespace ulvo {

// One chapter or topic of the catalogue.
struct PhysicsCourseTopicsResponseModelResult {
    QString id; // decimal digits, sent as a JSON string
    QString name;

    static PhysicsCourseTopicsResponseModelResult fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of the chapter and topic catalogue requests.
struct PhysicsCourseTopicsResponseModel {
    bool status = false;
    QString response_message;
    std::vector<PhysicsCourseTopicsResponseModelResult> result;

    static PhysicsCourseTopicsResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
