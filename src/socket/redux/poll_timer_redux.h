#pragma once

#include "base/action.h"
#include "base/store.h"

#include <QString>

#include <chrono>
#include <cstdint>

namespace ulvo {

// The teacher's countdown of a running poll.
struct PollTimerAppState {
    std::int64_t timer = 0;
    bool isTimerInitialized = false;
    // The teacher's latest poll sent (counted from 1): its answer alone runs the countdown.
    std::uint64_t latestPoll = 0;

    bool operator==(const PollTimerAppState&) const = default;
    QString toString() const;
};

namespace polltimer {
struct UpdateTimer {
    std::int64_t value;
};
struct UpdateIsTimerIntialised {
    bool value;
};
struct UpdateLatestPoll {
    std::uint64_t value;
};
} // namespace polltimer

void polltimerStateReducer(PollTimerAppState& state, const Action& action);

struct AppState;

// The teacher's countdown counts to the poll's deadline on the TimerSource clock, with one timer
// at a time that wakes at each turn of a second: a poll of T seconds shows T down to 0 and ends
// T+1 seconds after it started, which ends the poll and resets the countdown.

// Starts the countdown from `time` seconds, replacing a running one.
Thunk<AppState> setTimerValue(std::int64_t time);
// The same, counted from `since`, a time of the TimerSource clock (a poll answered late ends when
// the server's does).
Thunk<AppState> setTimerValue(std::int64_t time, std::chrono::milliseconds since);
// "Add 10 seconds": the deadline moves 10 seconds on.
Thunk<AppState> increase();
Thunk<AppState> resetTimer();

} // namespace ulvo
