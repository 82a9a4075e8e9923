#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the topics of one subject.
struct AllTopicsForSubjectRequestModel {
    QString secret_key; // the legacy service key
    QString subject_id;

    json::Json toJson() const;
};

} // namespace ulvo
