#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The signed-in user's profile. An empty id means nobody is signed in.
struct LoginResponseModelResult {
    QString id;
    QString name;
    QString mobile;
    QString email;
    QString opting_classes;
    QString present_class;
    QString token;
    QString status;
    std::int64_t paid_status = 0;
    std::int64_t user_type = 0;

    static LoginResponseModelResult fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Envelope of the legacy sign-in, token check and password reminder replies.
struct LoginResponseModel {
    bool status = false;
    QString response_message;
    LoginResponseModelResult result;

    static LoginResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
