#include "socket/redux/poll_timer_redux.h"

#include "base/text_form.h"
#include "platform/platform.h"
#include "platform/timer_source.h"
#include "redux/app_state.h"

#include <chrono>

namespace ulvo {

QString PollTimerAppState::toString() const
{
    return text::form("PollTimerAppState", {{"timer", text::of(timer)},
                                            {"isTimerInitialized", text::of(isTimerInitialized)}});
}

void polltimerStateReducer(PollTimerAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<polltimer::UpdateTimer>())
        state.timer = a->value;
    else if (const auto* a = action.action_cast<polltimer::UpdateIsTimerIntialised>())
        state.isTimerInitialized = a->value;
}

namespace {

constexpr std::chrono::seconds kTick{1};

// The one countdown timer of the run; replacing it cancels the previous one.
std::unique_ptr<TimerSource::Handle>& pollTimer()
{
    static std::unique_ptr<TimerSource::Handle> timer;
    return timer;
}

void scheduleTick(std::weak_ptr<Store<AppState>> store);

void tick(const std::weak_ptr<Store<AppState>>& weak)
{
    auto store = weak.lock();
    if (!store) {
        pollTimer().reset();
        return;
    }
    if (store->state().pollTimerAppState.timer <= 0) {
        pollTimer().reset();
        store->dispatch(cleanState<AppState>());
        store->dispatch(resetTimer());
        return;
    }
    store->dispatch(decreaseTime());
    scheduleTick(weak);
}

void scheduleTick(std::weak_ptr<Store<AppState>> store)
{
    pollTimer() = platform<TimerSource>().singleShot(kTick, nullptr,
                                                     [store = std::move(store)] { tick(store); });
}

} // namespace

Thunk<AppState> setTimerValue(std::int64_t time)
{
    return [time](std::shared_ptr<Store<AppState>> store) {
        pollTimer().reset();
        store->dispatch(polltimer::UpdateTimer{time});
        scheduleTick(store);
        store->dispatch(polltimer::UpdateIsTimerIntialised{true});
    };
}

Thunk<AppState> increase()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        store->dispatch(polltimer::UpdateTimer{store->state().pollTimerAppState.timer + 10});
    };
}

Thunk<AppState> decreaseTime()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        store->dispatch(polltimer::UpdateTimer{store->state().pollTimerAppState.timer - 1});
    };
}

Thunk<AppState> resetTimer()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        store->dispatch(polltimer::UpdateTimer{0});
        store->dispatch(polltimer::UpdateIsTimerIntialised{false});
    };
}

} // namespace ulvo
