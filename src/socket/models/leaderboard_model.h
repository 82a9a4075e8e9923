#pragma once

#include "apiservices/models/json_read.h"
#include "socket/models/poll_data_model.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace ulvo {

struct PeerDetailLeaderboard {
    QString id;
    QString name;
    QString email;

    static PeerDetailLeaderboard fromJson(const json::Value& json);
    json::Json toJson() const;
};

// One row of the live leaderboard.
struct LeaderboardModel {
    // The rows the leaderboard shows, from the top; no more are read.
    static constexpr std::size_t kMaxRows = 100;

    std::int64_t combinedResponseTime = 0; // seconds
    std::int64_t correctAnswers = 0;
    PeerDetailLeaderboard peerDetails;

    static LeaderboardModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

// The share (percent) of answers that chose one option of the last poll. The server's order
// is value, then key.
struct LeaderBoardAnswerModel {
    // One share per option of a poll; no more shares are read.
    static constexpr std::size_t kMaxShares = PollDataModel::kMaxOptions;

    std::int64_t value = 0;
    QString key;

    static LeaderBoardAnswerModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
