#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// The exam portal's token; the portal's address is built from it.
struct ExamPortalResponseModel {
    QString token;

    static ExamPortalResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
