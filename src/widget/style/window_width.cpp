#include "widget/style/window_width.h"

#include <QEvent>

namespace ulvo {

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
        m_window->removeEventFilter(this);
    m_window = window;
    if (window != m_watched)
        window->installEventFilter(this);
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
