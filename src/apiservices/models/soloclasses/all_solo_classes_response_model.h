#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// One solo class of a list. The latest-solo-classes answer uses the same record.
struct AllSoloClassesModelData {
    QString subjectId;
    QString mentorName;
    QString topicId;
    QString topic;
    QString agenda;
    QString description;
    QString createdAt;
    QString updatedAt;
    std::int64_t id = 0;
    std::int64_t lectureNo = 0;

    static AllSoloClassesModelData fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The solo classes of the course or of one topic.
struct AllSoloClassesResponseModel {
    std::vector<AllSoloClassesModelData> data;

    static AllSoloClassesResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
