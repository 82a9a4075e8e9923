#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the subject list.
struct AllSubjectsRequestModel {
    QString secret_key; // the legacy service key

    json::Json toJson() const;
};

} // namespace ulvo
