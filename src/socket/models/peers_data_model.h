#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// A participant of a live class; `id` identifies it in the peer lists.
struct PeersDataModel {
    QString id;
    QString email;
    QString name;
    QString socketId;
    bool isAudioBlocked = false;
    bool isAudioEnabled = false;
    bool isScreenShareBlocked = false;
    bool isScreenSharingEnabled = false;
    bool isTeacher = false;
    bool isVideoBlocked = false;
    bool isVideoEnabled = false;

    static PeersDataModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
