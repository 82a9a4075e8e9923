#pragma once

#include <QObject>
#include <QTimer>

#include <coroutine>

namespace ulvo {

// Awaits a timer's next timeout: `co_await TimerFired{&timer};`. The coroutine resumes from the
// event loop, never inside the timer's signal, so it may end whatever holds the timer. In place of
// qCoro() on QTimer::timeout, which binds the signal's private tag (that Qt passes as null) to a
// reference: undefined behaviour, which the sanitizer build stops on.
//
// Unlike QCoro's own await of a QTimer, which resumes at once when the timer is not running, this
// waits for the next timeout whenever it comes: on a stopped timer the coroutine stays suspended
// until someone starts the timer (the token store's turns and the tests' gates wait so), and for
// ever if nobody does. Start the timer, or know who will, before awaiting it.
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
