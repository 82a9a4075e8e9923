#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the topics of one chapter.
struct AllTopicsForChapterRequestModel {
    QString secret_key; // the legacy service key
    QString chapter_id;

    json::Json toJson() const;
};

} // namespace ulvo
