/*
 * Runs the teacher's poll countdown and mirrors it into the root store. The deadline and the
 * pending timer live in one process-wide object, while the store holds only the values shown.
 * setTimerValue starts the deadline and arms a single-shot timer; each tick publishes the seconds
 * left and arms the next, until the deadline is over and the poll is cleared.
 */
#include "socket/redux/poll_timer_redux.h"

#include "base/text_form.h"
#include "platform/platform.h"
#include "platform/timer_source.h"
#include "redux/AppState.h"

#include <chrono>

namespace ulvo {

QString PollTimerAppState::toString() const
{
    return text::form("PollTimerAppState",
                      {{"timer", text::of(timer)},
                       {"isTimerInitialized", text::of(isTimerInitialized)},
                       {"latestPoll", text::of(static_cast<std::int64_t>(latestPoll))}});
}

void polltimerStateReducer(PollTimerAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<polltimer::UpdateTimer>())
        state.timer = a->value;
    else if (const auto* a = action.action_cast<polltimer::UpdateIsTimerIntialised>())
        state.isTimerInitialized = a->value;
    else if (const auto* a = action.action_cast<polltimer::UpdateLatestPoll>())
        state.latestPoll = a->value;
}

namespace {

// The one countdown of the run; replacing its timer cancels the previous one.
struct PollCountdown {
    std::unique_ptr<TimerSource::Handle> timer;
    DeadlineCountdown deadline;
};

PollCountdown& pollCountdown()
{
    static PollCountdown countdown;
    return countdown;
}

std::unique_ptr<TimerSource::Handle>& pollTimer()
{
    return pollCountdown().timer;
}

// Declared ahead because tick and scheduleTick call each other.
void scheduleTick(std::weak_ptr<Store<AppState>> store);

void tick(const std::weak_ptr<Store<AppState>>& weak)
{
    auto store = weak.lock();
    PollCountdown& countdown = pollCountdown();
    // The store is gone, so there is nobody to show the countdown to: it stops and no further tick
    // is armed.
    if (!store) {
        countdown.timer.reset();
        countdown.deadline.stop();
        return;
    }
    // The seconds shown come from the deadline, however late this call runs.
    if (countdown.deadline.over()) {
        // The countdown is cleared before the dispatches, so whatever they set off already meets
        // it stopped.
        countdown.timer.reset();
        countdown.deadline.stop();
        store->dispatch(cleanState<AppState>());
        store->dispatch(resetTimer());
        return;
    }
    const std::int64_t left = countdown.deadline.secondsLeft();
    // A tick that finds the shown second unchanged dispatches nothing, but still arms the next
    // one.
    if (store->state().pollTimerAppState.timer != left)
        store->dispatch(polltimer::UpdateTimer{left});
    scheduleTick(weak);
}

void scheduleTick(std::weak_ptr<Store<AppState>> store)
{
    pollTimer() =
        platform<TimerSource>().singleShot(pollCountdown().deadline.untilNextChange(), nullptr,
                                           [store = std::move(store)] { tick(store); });
}

} // namespace

Thunk<AppState> setTimerValue(std::int64_t time)
{
    // The clock is read when the thunk is made, not when it runs, so a delay before dispatch
    // counts against the poll.
    return setTimerValue(time, platform<TimerSource>().now());
}

Thunk<AppState> setTimerValue(std::int64_t time, std::chrono::milliseconds since)
{
    return [time, since](std::shared_ptr<Store<AppState>> store) {
        pollTimer().reset();
        pollCountdown().deadline.start(time, since);
        // Shows what is left by the deadline rather than `time`: 30 seconds counted from 5 seconds
        // ago start at about 25.
        store->dispatch(polltimer::UpdateTimer{pollCountdown().deadline.secondsLeft()});
        scheduleTick(store);
        // Set last, so a subscriber that sees true finds the starting value already in the timer
        // field.
        store->dispatch(polltimer::UpdateIsTimerIntialised{true});
    };
}

Thunk<AppState> increase()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        DeadlineCountdown& deadline = pollCountdown().deadline;
        if (!deadline.running()) {
            // With no deadline running only the stored number moves, for example from 0 to 10, and
            // no tick is armed.
            store->dispatch(polltimer::UpdateTimer{store->state().pollTimerAppState.timer + 10});
            return;
        }
        // The deadline moves; the next tick still falls on the turn of a second.
        deadline.extend(10);
        store->dispatch(polltimer::UpdateTimer{deadline.secondsLeft()});
        scheduleTick(store);
    };
}

Thunk<AppState> resetTimer()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        // Touches the store alone; tick has dropped the timer and stopped the deadline before it
        // dispatches this.
        store->dispatch(polltimer::UpdateTimer{0});
        store->dispatch(polltimer::UpdateIsTimerIntialised{false});
    };
}

} // namespace ulvo
