#include "widget/style/window_width.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>

#include <vector>

namespace ulvo {

namespace {

// One event filter per window for all its watchers: a page of a thousand cards would otherwise
// put a thousand filters in front of every event of the window.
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

    void add(QObject* watcher) { m_watchers.emplace_back(watcher); }
    void remove(QObject* watcher) { std::erase(m_watchers, QPointer<QObject>(watcher)); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            // A copy: a callback may add or remove watchers.
            const std::vector<QPointer<QObject>> watchers = m_watchers;
            for (const QPointer<QObject>& w : watchers) {
                if (w)
                    w->eventFilter(object, event);
            }
            std::erase_if(m_watchers, [](const QPointer<QObject>& w) { return w.isNull(); });
        }
        return false;
    }

private:
    static constexpr const char* kProperty = "_ulvo_window_hub";

    explicit WindowHub(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    std::vector<QPointer<QObject>> m_watchers;
};

} // namespace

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

} // namespace ulvo
