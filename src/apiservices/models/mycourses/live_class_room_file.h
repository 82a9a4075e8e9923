#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// One file of a class, topic, assignment or solo class; every file list holds these.
struct LiveClassRoomFile {
    std::int64_t id = 0;
    QString key; // storage address; the file name shown is taken from it
    bool isDownloadable = false;
    bool isShareable = false;
    QString createdAt;
    QString updatedAt;

    static LiveClassRoomFile fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
