#pragma once

#include <QObject>
#include <QTimer>

#include <coroutine>

namespace ulvo {

// Awaits a timer's next timeout: `co_await TimerFired{&timer};`. The coroutine resumes from the
// event loop, never inside the timer's signal, so it may end whatever holds the timer. In place of
// qCoro() on QTimer::timeout, which binds the signal's private tag (that Qt passes as null) to a
// reference: undefined behaviour, which the sanitizer build stops on.
struct TimerFired {
    QTimer* timer;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QObject::connect(
            timer, &QTimer::timeout, timer, [waiting] { waiting.resume(); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    void await_resume() const noexcept {}
};

} // namespace ulvo
