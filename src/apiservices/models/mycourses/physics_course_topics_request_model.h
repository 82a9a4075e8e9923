#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the chapter and topic catalogue requests.
struct PhysicsCourseTopicsRequestModel {
    QString secret_key; // the legacy service key

    json::Json toJson() const;
};

} // namespace ulvo
