#include "socket/redux/poll_timer_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString PollTimerAppState::toString() const
{
    return text::form("PollTimerAppState", {{"timer", text::of(timer)},
                                            {"isTimerInitialized", text::of(isTimerInitialized)}});
}

PollTimerAppState polltimerStateReducer(const PollTimerAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<polltimer::UpdateTimer>())
        return PollTimerAppState{a->value, state.isTimerInitialized};
    if (const auto* a = action.action_cast<polltimer::UpdateIsTimerIntialised>())
        return PollTimerAppState{state.timer, a->value};
    return state;
}

} // namespace ulvo
