#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The nine fields that both assignment records carry, read and written alike; the full
// record adds its files after them.
struct AssignmentFields {
    std::int64_t id = 0;
    QString subjectId;
    QString subjectName;
    QString createdAt;
    QString updatedAt;
    QString topicId;
    QString topicName;
    QString instructorName;
    QString description;

    // All optional; the caller has checked that json is an object.
    void readAssignmentFields(const json::Value& json);
    // Appends the nine keys to j in their fixed order.
    void writeAssignmentFields(json::Json& j) const;
};

} // namespace ulvo
