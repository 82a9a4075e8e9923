#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the client version check.
struct VersionControlRequestModel {
    QString version;
    QString deviceName;

    json::Json toJson() const;
};

} // namespace ulvo
