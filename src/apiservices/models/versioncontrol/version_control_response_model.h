#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// The version check's reply; callers test only status.
struct VersionControlResponseModel {
    bool status = false;
    // Whether the answer held a status at all (not missing, not null): only a status of false
    // refuses this version.
    bool statusGiven = false;
    QString message;
    QString version;
    QString description;
    QString downloadLink;

    static VersionControlResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
