#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the stored-token check; the token goes unchanged, without the Token prefix.
struct LoginRequestModel {
    QString secret_key;
    QString token;

    json::Json toJson() const;
};

} // namespace ulvo
