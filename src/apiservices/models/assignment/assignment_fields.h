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
    void readAssignmentFields(const json::Json& json);
    // Appends the nine keys to j in their fixed order.
    void writeAssignmentFields(json::Json& j) const;
};

namespace json {

// Both assignment replies are {"data": [...]}, the list optional.
template<typename Reply>
Reply readAssignmentList(const Json& json, const char* what)
{
    requireObject(json, what);
    Reply r;
    using Item = typename decltype(r.data)::value_type;
    r.data = optList<Item>(json, "data", &Item::fromJson);
    return r;
}

template<typename Reply>
Json writeAssignmentList(const Reply& reply)
{
    Json j = Json::object();
    j["data"] = recordList(reply.data);
    return j;
}

} // namespace json
} // namespace ulvo
