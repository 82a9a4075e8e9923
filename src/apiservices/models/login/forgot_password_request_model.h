#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the password reminder.
struct ForgotPasswordRequestModel {
    QString secret_key;
    QString user_name;

    json::Json toJson() const;
};

} // namespace ulvo
