#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// The playback address issued by the video service. Empty: nothing to play yet.
struct VideoResponseModel {
    QString playbackUrl; // "playback_url"
    QString code;

    static VideoResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
