/*
 * Turns chat and question messages into records and back, with the sender nested inside each. Both
 * message types hand "peerDetails" to the same PeerDetail reader and writer, so a key changed
 * there changes both messages.
 */
#include "socket/models/chat_message_model.h"

namespace ulvo {

PeerDetail PeerDetail::fromJson(const json::Value& json)
{
    json::requireObject(json, "PeerDetail");
    PeerDetail m;
    m.id = json::optText(json, "id");
    // The name is read with a length limit, while the id above is read with none passed.
    m.name = json::optTextUpTo(json, "name", json::kMaxNameChars);
    return m;
}

json::Json PeerDetail::toJson() const
{
    json::Json out = json::Json::object();
    out["id"] = json::str(id);
    out["name"] = json::str(name);
    return out;
}

ChatMessageModel ChatMessageModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "ChatMessageModel");
    ChatMessageModel m;
    m.msg = json::optTextUpTo(json, "msg", json::kMaxMessageChars);
    m.peerDetails = json::optRecord<PeerDetail>(json, "peerDetails", PeerDetail::fromJson);
    return m;
}

json::Json ChatMessageModel::toJson() const
{
    json::Json out = json::Json::object();
    out["msg"] = json::str(msg);
    out["peerDetails"] = peerDetails.toJson();
    return out;
}

QuestionMessageModel QuestionMessageModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "QuestionMessageModel");
    QuestionMessageModel m;
    // The text sits under "questionMsg" here but under "msg" in a chat message, so the two readers
    // are not interchangeable.
    m.questionMsg = json::optTextUpTo(json, "questionMsg", json::kMaxMessageChars);
    m.peerDetails = json::optRecord<PeerDetail>(json, "peerDetails", PeerDetail::fromJson);
    return m;
}

json::Json QuestionMessageModel::toJson() const
{
    json::Json out = json::Json::object();
    out["questionMsg"] = json::str(questionMsg);
    out["peerDetails"] = peerDetails.toJson();
    return out;
}

} // namespace ulvo
