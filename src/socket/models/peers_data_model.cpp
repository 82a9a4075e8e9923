/*
 * Converts one class participant between JSON and a record. Both directions use the same eleven
 * keys, each spelled like its member, so a new field needs a line in the reader and in the writer
 * to survive a round trip.
 */
#include "socket/models/peers_data_model.h"

namespace ulvo {

PeersDataModel PeersDataModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "PeersDataModel");
    PeersDataModel m;
    m.id = json::optText(json, "id");
    m.email = json::optText(json, "email");
    m.name = json::optTextUpTo(json, "name", json::kMaxNameChars);
    m.socketId = json::optText(json, "socketId");
    // Blocked and enabled are read as separate flags and not checked against each other, so a
    // record can hold both as true.
    m.isAudioBlocked = json::optFlag(json, "isAudioBlocked");
    m.isAudioEnabled = json::optFlag(json, "isAudioEnabled");
    m.isScreenShareBlocked = json::optFlag(json, "isScreenShareBlocked");
    m.isScreenSharingEnabled = json::optFlag(json, "isScreenSharingEnabled");
    m.isTeacher = json::optFlag(json, "isTeacher");
    m.isVideoBlocked = json::optFlag(json, "isVideoBlocked");
    m.isVideoEnabled = json::optFlag(json, "isVideoEnabled");
    return m;
}

json::Json PeersDataModel::toJson() const
{
    json::Json out = json::Json::object();
    out["id"] = json::str(id);
    out["email"] = json::str(email);
    out["name"] = json::str(name);
    out["socketId"] = json::str(socketId);
    // Flags are written even when false, so the output has the same keys for each participant.
    out["isAudioBlocked"] = isAudioBlocked;
    out["isAudioEnabled"] = isAudioEnabled;
    out["isScreenShareBlocked"] = isScreenShareBlocked;
    out["isScreenSharingEnabled"] = isScreenSharingEnabled;
    out["isTeacher"] = isTeacher;
    out["isVideoBlocked"] = isVideoBlocked;
    out["isVideoEnabled"] = isVideoEnabled;
    return out;
}

} // namespace ulvo
