#pragma once

#include "base/action.h"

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

PollTimerAppState polltimerStateReducer(const PollTimerAppState& state, const Action& action);

} // namespace ulvo
