#pragma once

#include "apiservices/models/json_read.h"
#include "platform/timer_source.h"

#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace ulvo::socketio {

// An event sent with its acknowledgement awaited (Socket::send). It owns the timer of its wait;
// the socket ends it with the answer, when its connection drops, or when it is cancelled.
// Awaited again after a time-out, it waits on for a late answer.
class Request : public std::enable_shared_from_this<Request> {
public:
    enum class State { Waiting, Answered, TimedOut, Dropped, Cancelled };

    // What `answer` waits for when it is given no bound.
    static constexpr std::chrono::milliseconds kNoTimeLimit = std::chrono::milliseconds::max();

    struct Awaiter {
        std::shared_ptr<Request> request;
        std::chrono::milliseconds wait;

        bool await_ready() const noexcept { return !request->pending(); }
        void await_suspend(std::coroutine_handle<> waiting) { request->suspend(waiting, wait); }
        // The acknowledgement's first argument (null when it had none), or none.
        std::optional<json::Value> await_resume() const { return request->takeAnswer(); }
    };

    Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Waits up to `wait` for the answer; none on a time-out, a drop or a cancel (state() says
    // which). Awaited by one coroutine at a time.
    Awaiter answer(std::chrono::milliseconds wait) { return Awaiter{shared_from_this(), wait}; }
    State state() const { return m_state; }
    // No answer yet and none ruled out: waiting, or timed out with the answer still possible.
    bool pending() const { return m_state == State::Waiting || m_state == State::TimedOut; }
    // Nothing more is awaited; a later answer is dropped.
    void cancel() { finish(State::Cancelled); }

    // The socket's side.
    void answered(std::vector<json::Value> args);
    void dropped() { finish(State::Dropped); }

private:
    void suspend(std::coroutine_handle<> waiting, std::chrono::milliseconds wait);
    std::optional<json::Value> takeAnswer();
    void finish(State state);

    State m_state = State::Waiting;
    json::Value m_answer;
    std::coroutine_handle<> m_waiting;
    std::unique_ptr<TimerSource::Handle> m_timer;
};

} // namespace ulvo::socketio
