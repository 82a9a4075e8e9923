#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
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
    // handle was cancelled.
    [[nodiscard]] virtual std::unique_ptr<Handle>
    singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) = 0;

    static std::unique_ptr<TimerSource> createDefault();
};

// Real time, through QTimer.
class QtTimerSource : public TimerSource {
public:
    [[nodiscard]] std::unique_ptr<Handle> singleShot(std::chrono::milliseconds delay,
                                                     QObject* context,
                                                     std::function<void()> fn) override;
};

// Time that moves only when a test says so.
class ManualTimerSource : public TimerSource {
public:
    [[nodiscard]] std::unique_ptr<Handle> singleShot(std::chrono::milliseconds delay,
                                                     QObject* context,
                                                     std::function<void()> fn) override;
    // Moves time forward, running every due call in time order (calls scheduled meanwhile too).
    void advance(std::chrono::milliseconds by);
    std::chrono::milliseconds now() const { return m_now; }
    int pending() const;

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
    std::uint64_t m_order = 0;
    std::vector<Entry> m_entries;
};

} // namespace ulvo
