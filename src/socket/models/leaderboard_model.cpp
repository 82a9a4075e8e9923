/*
 * Reads and writes single leaderboard rows and single answer shares. A row nests its participant,
 * which has its own reader and writer. Each fromJson handles one element, so the limits kMaxRows
 * and kMaxShares are not applied here and belong to the code that walks the lists.
 */
#include "socket/models/leaderboard_model.h"

namespace ulvo {

PeerDetailLeaderboard PeerDetailLeaderboard::fromJson(const json::Value& json)
{
    json::requireObject(json, "PeerDetailLeaderboard");
    PeerDetailLeaderboard m;
    m.id = json::optText(json, "id");
    m.name = json::optTextUpTo(json, "name", json::kMaxNameChars);
    m.email = json::optText(json, "email");
    return m;
}

json::Json PeerDetailLeaderboard::toJson() const
{
    json::Json out = json::Json::object();
    out["id"] = json::str(id);
    out["name"] = json::str(name);
    out["email"] = json::str(email);
    return out;
}

LeaderboardModel LeaderboardModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "LeaderboardModel");
    LeaderboardModel m;
    m.combinedResponseTime = json::optInt(json, "combinedResponseTime");
    m.correctAnswers = json::optInt(json, "correctAnswers");
    // The participant has a type of its own here because a row also carries an email, which
    // PeerDetail lacks.
    m.peerDetails = json::optRecord<PeerDetailLeaderboard>(json, "peerDetails",
                                                           PeerDetailLeaderboard::fromJson);
    return m;
}

json::Json LeaderboardModel::toJson() const
{
    json::Json out = json::Json::object();
    out["combinedResponseTime"] = combinedResponseTime;
    out["correctAnswers"] = correctAnswers;
    out["peerDetails"] = peerDetails.toJson();
    return out;
}

LeaderBoardAnswerModel LeaderBoardAnswerModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "LeaderBoardAnswerModel");
    LeaderBoardAnswerModel m;
    m.value = json::optInt(json, "value");
    m.key = json::optText(json, "key");
    return m;
}

json::Json LeaderBoardAnswerModel::toJson() const
{
    json::Json out = json::Json::object();
    // A percentage: an option chosen by 3 of 4 answers has the value 75. Assigned before the key
    // to follow the server's order.
    out["value"] = value;
    out["key"] = json::str(key);
    return out;
}

} // namespace ulvo
