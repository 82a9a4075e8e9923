#include "socket/socketio/request.h"

#include "platform/platform.h"

#include <utility>

namespace ulvo::socketio {

void Request::answered(std::vector<json::Value> args)
{
    if (!pending())
        return;
    m_answer = args.empty() ? json::Value() : std::move(args.front());
    finish(State::Answered);
}

void Request::suspend(std::coroutine_handle<> waiting, std::chrono::milliseconds wait)
{
    m_state = State::Waiting;
    m_waiting = waiting;
    if (wait == kNoTimeLimit)
        return;
    const std::weak_ptr<Request> self = weak_from_this();
    m_timer = platform<TimerSource>().singleShot(wait, nullptr, [self] {
        if (const std::shared_ptr<Request> request = self.lock())
            request->finish(State::TimedOut);
    });
}

std::optional<json::Value> Request::takeAnswer()
{
    m_timer.reset();
    if (m_state != State::Answered)
        return std::nullopt;
    return m_answer;
}

void Request::finish(State state)
{
    if (!pending())
        return;
    // A time-out leaves the answer possible; only a waiting request times out.
    if (state == State::TimedOut && m_state != State::Waiting)
        return;
    m_state = state;
    m_timer.reset();
    if (!m_waiting)
        return;
    // The coroutine may drop the last hold on this request before it suspends again.
    const std::shared_ptr<Request> keep = shared_from_this();
    std::exchange(m_waiting, {}).resume();
}

} // namespace ulvo::socketio
