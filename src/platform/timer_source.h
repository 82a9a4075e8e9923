#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace ulvo {

// Where the client's timers come from (splash, toasts, countdowns), so that tests can move time
// by hand instead of waiting.
class TimerSource {
public:
    // Cancels the pending call when reset or destroyed.
    class Handle {
    public:
        virtual ~Handle() = default;
        virtual void cancel() = 0;
        virtual bool isActive() const = 0;
    };

    virtual ~TimerSource() = default;
    // Runs `fn` once after `delay` on the event loop, unless `context` is gone by then or the
    // handle was cancelled. On a busy machine it runs later than that.
    [[nodiscard]] virtual std::unique_ptr<Handle>
    singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) = 0;
    // A monotonic clock of this source's time: what a countdown reads, since its calls may
    // come late.
    virtual std::chrono::milliseconds now() const = 0;

    static std::unique_ptr<TimerSource> createDefault();
};

// Real time, through QTimer.
class QtTimerSource : public TimerSource {
public:
    QtTimerSource();
    [[nodiscard]] std::unique_ptr<Handle> singleShot(std::chrono::milliseconds delay,
                                                     QObject* context,
                                                     std::function<void()> fn) override;
    std::chrono::milliseconds now() const override;

private:
    QElapsedTimer m_clock;
};

// Time that moves only when a test says so.
class ManualTimerSource : public TimerSource {
public:
    [[nodiscard]] std::unique_ptr<Handle> singleShot(std::chrono::milliseconds delay,
                                                     QObject* context,
                                                     std::function<void()> fn) override;
    // Moves time forward, running every due call in time order (calls scheduled meanwhile too).
    void advance(std::chrono::milliseconds by);
    std::chrono::milliseconds now() const override { return m_now; }
    int pending() const;
    // A busy machine: every call scheduled from now on runs this much after its delay.
    void setLateness(std::chrono::milliseconds lateness) { m_lateness = lateness; }

private:
    struct Entry {
        std::chrono::milliseconds due;
        std::uint64_t order;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> fn;
        std::shared_ptr<bool> cancelled;
    };
    std::chrono::milliseconds m_now{0};
    std::chrono::milliseconds m_lateness{0};
    std::uint64_t m_order = 0;
    std::vector<Entry> m_entries;
};

// Whole seconds counted down to a deadline on the platform's TimerSource clock. What it shows
// comes from the clock, never from how many calls ran: calls come late on a busy machine, and a
// loop of one-second waits would fall behind the deadline the server keeps.
class DeadlineCountdown {
public:
    // Far beyond any class; seconds from outside are held within it.
    static constexpr std::int64_t kMaxSeconds = 1'000'000'000;

    // `seconds` from now (below 0: none).
    void start(std::int64_t seconds);
    // `seconds` from `since`, a time of the clock (a later one counts as now).
    void start(std::int64_t seconds, std::chrono::milliseconds since);
    // Moves the deadline by `seconds`, never to before now (one already past stays).
    void extend(std::int64_t seconds);
    // Moves the deadline so that `seconds` show now, in the same phase of the second.
    void show(std::int64_t seconds);
    void stop() { m_running = false; }
    bool running() const { return m_running; }

    // What shows now: the seconds left, a part of one counting whole; 0 from the deadline on.
    std::int64_t secondsLeft() const;
    // A second after the deadline: 0 has shown for its second.
    bool over() const;
    // Until what shows changes next (or it is over); 1 ms to 1 s.
    std::chrono::milliseconds untilNextChange() const;
    // Whole seconds since the start.
    std::int64_t secondsSinceStart() const;

private:
    std::int64_t leftMs() const;

    bool m_running = false;
    std::int64_t m_startMs = 0;
    std::int64_t m_deadlineMs = 0;
};

} // namespace ulvo
