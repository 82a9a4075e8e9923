#pragma once

#include "base/action.h"
#include "base/store.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The teacher's countdown of a running poll.
struct PollTimerAppState {
    std::int64_t timer = 0;
    bool isTimerInitialized = false;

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
} // namespace polltimer

void polltimerStateReducer(PollTimerAppState& state, const Action& action);

struct AppState;

// The teacher's countdown runs on one 1-second timer at a time (from the TimerSource layer).
// Each tick tests before it decrements: a poll of T seconds ends on tick T+1, which ends the
// poll and resets the countdown.

// Starts the countdown from `time` seconds, replacing a running one.
Thunk<AppState> setTimerValue(std::int64_t time);
// "Add 10 seconds".
Thunk<AppState> increase();
Thunk<AppState> decreaseTime();
Thunk<AppState> resetTimer();

} // namespace ulvo
