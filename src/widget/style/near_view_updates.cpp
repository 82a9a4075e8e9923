#include "widget/style/near_view_updates.h"

#include <QEvent>

namespace ulvo {

NearViewUpdates::NearViewUpdates(QWidget* container)
    : QObject(container)
    , m_container(container)
{
    container->installEventFilter(this);
    watchAncestors();
}

void NearViewUpdates::watchAncestors()
{
    for (const QPointer<QWidget>& ancestor : m_ancestors)
        if (ancestor)
            ancestor->removeEventFilter(this);
    m_ancestors.clear();
    for (QWidget* w = m_container->isWindow() ? nullptr : m_container->parentWidget(); w;
         w = w->isWindow() ? nullptr : w->parentWidget()) {
        w->installEventFilter(this);
        m_ancestors.emplace_back(w);
    }
}

void NearViewUpdates::refresh()
{
    if (m_container->isWindow() || !m_container->isVisible())
        return;
    // What the window shows of the container, in the container's coordinates: every ancestor
    // clips it. Nothing when it is scrolled or placed out of sight.
    QPoint offset;
    QRect view;
    bool first = true;
    for (const QWidget* w = m_container; !w->isWindow() && w->parentWidget();
         w = w->parentWidget()) {
        offset += w->pos();
        const QRect clip = w->parentWidget()->rect().translated(-offset);
        view = first ? clip : view.intersected(clip);
        first = false;
    }
    // One view further each way, so that a scroll or a tab to the next child finds it awake.
    const QRect band =
        view.isEmpty() ? QRect()
                       : view.adjusted(-view.width(), -view.height(), view.width(), view.height());
    for (QObject* object : m_container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        const bool near = child->isHidden() || band.intersects(child->geometry());
        // Only this puts a child's own updates off, so a child that is off sleeps.
        const bool asleep = child->testAttribute(Qt::WA_ForceUpdatesDisabled);
        if (near == asleep)
            child->setUpdatesEnabled(near);
    }
}

bool NearViewUpdates::eventFilter(QObject* object, QEvent* event)
{
    const bool isContainer = object == m_container;
    switch (event->type()) {
    case QEvent::Show:
        if (isContainer) {
            watchAncestors();
            refresh();
        }
        break;
    case QEvent::ParentChange:
        watchAncestors();
        refresh();
        break;
    case QEvent::Move:
        // The window moving on the screen moves nothing within it.
        if (isContainer || !static_cast<QWidget*>(object)->isWindow())
            refresh();
        break;
    case QEvent::Resize:
        refresh();
        break;
    case QEvent::LayoutRequest:
        // The container's own layout has just placed its children.
        if (isContainer)
            refresh();
        break;
    default:
        break;
    }
    return false;
}

} // namespace ulvo
