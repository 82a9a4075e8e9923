#pragma once

#include "apiservices/models/json_read.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace ulvo {

// The raw answer of a backend call.
struct ServiceResponse {
    int statusCode = 0;
    json::Value data = json::Value::object(); // the decoded body, a JSON object (keys sorted)
    QList<QPair<QByteArray, QByteArray>> headers;
};

// What every backend operation completes with: the reply read into its model, and the answer.
template <typename Model> struct ServiceReply {
    Model model;
    ServiceResponse response;
};

} // namespace ulvo
