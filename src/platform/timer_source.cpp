#include "platform/timer_source.h"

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

std::unique_ptr<TimerSource::Handle> QtTimerSource::singleShot(std::chrono::milliseconds delay,
                                                               QObject* context,
                                                               std::function<void()> fn)
{
    auto* timer = new QTimer;
    timer->setSingleShot(true);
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
    m_entries.push_back(
        Entry{m_now + delay, m_order++, context, context != nullptr, std::move(fn), cancelled});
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

} // namespace ulvo
