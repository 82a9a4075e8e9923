#include "widget/style/window_width.h"

#include "utils/ui/extensions.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace ulvo {

// One event filter per window for all its watchers: a page of a thousand cards would otherwise
// put a thousand filters in front of every event of the window. Joining and leaving cost the
// same however many watch: a watcher knows its slot, a leaver leaves a hole, and holes (also
// those of watchers deleted without leaving) are swept once they could make up half the list.
class WindowHub : public QObject {
public:
    static WindowHub* of(QWidget* window)
    {
        // Kept on the window, not searched for among its children (a grid has a thousand).
        if (auto* hub = qvariant_cast<QObject*>(window->property(kProperty)))
            return static_cast<WindowHub*>(hub);
        auto* hub = new WindowHub(window);
        window->setProperty(kProperty, QVariant::fromValue<QObject*>(hub));
        return hub;
    }

    ~WindowHub() override
    {
        // Deleted before its window: the window forgets it. (While the window itself is being
        // destroyed it is no longer a QWidget, and nobody asks any more.)
        if (auto* window = qobject_cast<QWidget*>(parent()))
            window->setProperty(kProperty, QVariant());
    }

    void add(WindowWidthWatcher* watcher)
    {
        if (m_watchers.size() >= m_sweepAt)
            sweep();
        watcher->m_slot = m_watchers.size();
        m_watchers.emplace_back(watcher);
    }

    void remove(WindowWidthWatcher* watcher)
    {
        const std::size_t slot = watcher->m_slot;
        if (slot < m_watchers.size() && m_watchers[slot] == watcher)
            m_watchers[slot] = nullptr;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            // A copy: a callback may add or remove watchers.
            const std::vector<QPointer<WindowWidthWatcher>> watchers = m_watchers;
            for (const QPointer<WindowWidthWatcher>& w : watchers) {
                if (w)
                    w->eventFilter(object, event);
            }
            sweep();
        }
        return false;
    }

private:
    static constexpr const char* kProperty = "_ulvo_window_hub";
    static constexpr std::size_t kFirstSweep = 64;

    explicit WindowHub(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    // Drops the holes, in order; the next sweep comes when the list has doubled.
    void sweep()
    {
        std::erase_if(m_watchers, [](const QPointer<WindowWidthWatcher>& w) { return w.isNull(); });
        for (std::size_t i = 0; i < m_watchers.size(); ++i)
            m_watchers[i]->m_slot = i;
        m_sweepAt = std::max(kFirstSweep, 2 * m_watchers.size());
    }

    std::vector<QPointer<WindowWidthWatcher>> m_watchers;
    std::size_t m_sweepAt = kFirstSweep;
};

WindowWidthWatcher::WindowWidthWatcher(QWidget* watched, std::function<void()> onChange)
    : QObject(watched)
    , m_watched(watched)
    , m_onChange(std::move(onChange))
{
    watched->installEventFilter(this);
    follow();
}

void WindowWidthWatcher::follow()
{
    QWidget* window = m_watched->window();
    if (window == m_window)
        return;
    if (m_window && m_window != m_watched)
        WindowHub::of(m_window)->remove(this);
    m_window = window;
    if (window != m_watched)
        WindowHub::of(window)->add(this);
}

bool WindowWidthWatcher::eventFilter(QObject* object, QEvent* event)
{
    const auto type = event->type();
    if (object == m_watched && (type == QEvent::ParentChange || type == QEvent::Show)) {
        follow();
        m_onChange();
    } else if (object == m_window && type == QEvent::Resize) {
        m_onChange();
    }
    return false;
}

void reloadOnWidthSwitch(QWidget* watched, std::function<void()> reload)
{
    new WindowWidthWatcher(
        watched, [watched, reload = std::move(reload), wide = isWebOrLandScape(watched)]() mutable {
            const bool now = isWebOrLandScape(watched);
            if (now == wide)
                return;
            wide = now;
            reload();
        });
}

} // namespace ulvo
