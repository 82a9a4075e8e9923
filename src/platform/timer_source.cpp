/*
 * Runs one-shot calls after a delay, either through QTimer or from a queue moved by hand, and
 * counts seconds down to a deadline on the platform's source. Both sources return a handle whose
 * destruction cancels the call, so the caller must keep it until the call has run. The countdown
 * schedules nothing itself: start fixes two instants, and each query compares one of them with the
 * clock's current reading. A caller can therefore wait for untilNextChange, read secondsLeft
 * again, and finish when over is true.
 */
#include "platform/timer_source.h"

#include "platform/platform.h"

#include <QTimer>

#include <algorithm>

namespace ulvo {

std::unique_ptr<TimerSource> TimerSource::createDefault()
{
    return std::make_unique<QtTimerSource>();
}

namespace {

class QtHandle : public TimerSource::Handle {
public:
    explicit QtHandle(QTimer* timer)
        : m_timer(timer)
    {
    }
    ~QtHandle() override { cancel(); }
    void cancel() override
    {
        // The pointer is null once the timer has been deleted, after firing or along with its
        // context. Deletion is deferred because fn may destroy its own handle, which leads here
        // from inside the timer's timeout signal.
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
            m_timer = nullptr;
        }
    }
    bool isActive() const override { return m_timer && m_timer->isActive(); }

private:
    QPointer<QTimer> m_timer;
};

class ManualHandle : public TimerSource::Handle {
public:
    explicit ManualHandle(std::shared_ptr<bool> cancelled)
        : m_cancelled(std::move(cancelled))
    {
    }
    ~ManualHandle() override { cancel(); }
    void cancel() override { *m_cancelled = true; }
    bool isActive() const override { return !*m_cancelled; }

private:
    std::shared_ptr<bool> m_cancelled;
};

} // namespace

QtTimerSource::QtTimerSource()
{
    m_clock.start();
}

std::chrono::milliseconds QtTimerSource::now() const
{
    return std::chrono::milliseconds(m_clock.elapsed());
}

std::unique_ptr<TimerSource::Handle> QtTimerSource::singleShot(std::chrono::milliseconds delay,
                                                               QObject* context,
                                                               std::function<void()> fn)
{
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    // The timer is the receiver, so if it goes first the connection goes with it; with no context,
    // only the handle can stop the call.
    if (context)
        QObject::connect(context, &QObject::destroyed, timer, &QObject::deleteLater);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn = std::move(fn)] {
        timer->deleteLater();
        fn();
    });
    timer->start(delay);
    return std::make_unique<QtHandle>(timer);
}

std::unique_ptr<TimerSource::Handle> ManualTimerSource::singleShot(std::chrono::milliseconds delay,
                                                                   QObject* context,
                                                                   std::function<void()> fn)
{
    auto cancelled = std::make_shared<bool>(false);
    // hasContext tells a destroyed context from one never given, since the QPointer is null in
    // both cases. The lateness is added now, so a later setLateness leaves queued calls alone.
    m_entries.push_back(Entry{m_now + delay + m_lateness, m_order++, context, context != nullptr,
                              std::move(fn), cancelled});
    return std::make_unique<ManualHandle>(cancelled);
}

int ManualTimerSource::pending() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) {
        return !*e.cancelled && (!e.hasContext || e.context);
    }));
}

void ManualTimerSource::advance(std::chrono::milliseconds by)
{
    const auto until = m_now + by;
    for (;;) {
        auto next = std::min_element(m_entries.begin(), m_entries.end(),
                                     [](const Entry& a, const Entry& b) {
                                         return a.due != b.due ? a.due < b.due : a.order < b.order;
                                     });
        if (next == m_entries.end() || next->due > until)
            break;
        // Taken out before it runs, since fn may schedule more and reallocate the vector. The
        // minimum is then searched afresh: in advance(100) from 0, with calls due at 50 and 100,
        // one that the first schedules 30 ms ahead runs at 80, between them.
        Entry e = std::move(*next);
        m_entries.erase(next);
        m_now = e.due;
        if (*e.cancelled || (e.hasContext && !e.context))
            continue;
        *e.cancelled = true; // fired: the handle reports inactive
        e.fn();
    }
    m_now = until;
}

namespace {

constexpr std::int64_t kSecondMs = 1000;

std::int64_t clockMs()
{
    return platform<TimerSource>().now().count();
}

std::int64_t boundedSeconds(std::int64_t seconds)
{
    return std::clamp(seconds, -DeadlineCountdown::kMaxSeconds, DeadlineCountdown::kMaxSeconds);
}

// Rounded toward minus infinity, for times before the deadline and after it alike.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Division truncates toward zero: -1500 / 1000 gives -1 with a remainder, and the signs
    // differ, so the result is -2.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

void DeadlineCountdown::start(std::int64_t seconds)
{
    start(seconds, std::chrono::milliseconds(clockMs()));
}

void DeadlineCountdown::start(std::int64_t seconds, std::chrono::milliseconds since)
{
    m_running = true;
    // With `since` 3 s ago, 10 seconds leave 7.
    m_startMs = std::min<std::int64_t>(since.count(), clockMs());
    m_deadlineMs = m_startMs + std::max<std::int64_t>(0, boundedSeconds(seconds)) * kSecondMs;
}

void DeadlineCountdown::extend(std::int64_t seconds)
{
    // Past the deadline already, it keeps its place in the second.
    const std::int64_t current = leftMs();
    // With 3000 ms left, -5 seconds stops at 0; at -300 ms, -5 leaves -300 and +5 gives 4700.
    const std::int64_t left =
        std::clamp(current + boundedSeconds(seconds) * kSecondMs,
                   std::min<std::int64_t>(0, current), kMaxSeconds * kSecondMs);
    m_deadlineMs = clockMs() + left;
}

void DeadlineCountdown::show(std::int64_t seconds)
{
    // With 1500 ms left, 2 shows; show(10) extends by 8 to 9500 ms, which shows 10 and still
    // changes in 500 ms.
    extend(boundedSeconds(seconds) - secondsLeft());
}

std::int64_t DeadlineCountdown::leftMs() const
{
    return m_deadlineMs - clockMs();
}

std::int64_t DeadlineCountdown::secondsLeft() const
{
    const std::int64_t left = leftMs();
    // Negating before and after turns the floor into a ceiling: 1500 ms shows 2, 1000 shows 1.
    return left <= 0 ? 0 : -floorDiv(-left, kSecondMs);
}

bool DeadlineCountdown::over() const
{
    return leftMs() <= -kSecondMs;
}

std::chrono::milliseconds DeadlineCountdown::untilNextChange() const
{
    // What shows changes each time the time left passes a whole second.
    const std::int64_t left = leftMs();
    if (left <= -kSecondMs)
        return std::chrono::milliseconds(1);
    // Taking 1 off makes a whole second last its full length: 2000 ms gives 1000, not 0; 1500
    // gives 500 and -999 gives 1.
    return std::chrono::milliseconds(left - kSecondMs * floorDiv(left - 1, kSecondMs));
}

std::int64_t DeadlineCountdown::secondsSinceStart() const
{
    return std::max<std::int64_t>(0, (clockMs() - m_startMs) / kSecondMs);
}

} // namespace ulvo
