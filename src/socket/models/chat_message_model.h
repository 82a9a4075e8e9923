#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// The sender of a chat or question message.
struct PeerDetail {
    QString id;
    QString name;

    static PeerDetail fromJson(const json::Value& json);
    json::Json toJson() const;
};

struct ChatMessageModel {
    QString msg;
    PeerDetail peerDetails;

    static ChatMessageModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

// A question that a participant asks in the questions panel.
struct QuestionMessageModel {
    QString questionMsg;
    PeerDetail peerDetails;

    static QuestionMessageModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
