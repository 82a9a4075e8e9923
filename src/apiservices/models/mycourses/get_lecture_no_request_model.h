#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the lecture-number request; the solo-class form sends three empty texts.
struct GetLectureNoRequestModel {
    QString classLevel;
    QString classType;
    QString subjectName;
    bool isSoloClass = false;

    json::Json toJson() const;
};

} // namespace ulvo
