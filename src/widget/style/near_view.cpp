#include "widget/style/near_view.h"

#include <QEvent>

#include <utility>

namespace ulvo {

NearView::NearView(QWidget* container, OnChange onChange)
    : QObject(container)
    , m_container(container)
    , m_onChange(std::move(onChange))
{
    container->installEventFilter(this);
    watchAncestors();
}

NearView* NearView::sleepFarChildren(QWidget* container)
{
    return new NearView(container, [container](const QRect& near) {
        for (QObject* object : container->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow())
                continue;
            const bool awake = child->isHidden() || near.intersects(child->geometry());
            // Only this puts a child's own updates off, so a child that is off sleeps.
            const bool asleep = child->testAttribute(Qt::WA_ForceUpdatesDisabled);
            if (awake == asleep)
                child->setUpdatesEnabled(awake);
        }
    });
}

void NearView::watchAncestors()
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

void NearView::refresh()
{
    if (!m_container->isVisible())
        return;
    // Each ancestor shows what lies within it; one of its own sizes further each way is near.
    // Through all ancestors, in the container's coordinates: for a page in a scroll area, the
    // viewport's view and one view above and below it.
    const auto reach = [](const QRect& r) {
        return r.adjusted(-r.width(), -r.height(), r.width(), r.height());
    };
    // Beginning with the container's own reach, which holds all of its children.
    QRect near = reach(m_container->rect());
    QPoint offset;
    for (const QWidget* w = m_container; !w->isWindow() && w->parentWidget();
         w = w->parentWidget()) {
        offset += w->pos();
        near = near.intersected(reach(w->parentWidget()->rect().translated(-offset)));
    }
    m_onChange(near.isEmpty() ? QRect() : near);
}

bool NearView::eventFilter(QObject* object, QEvent* event)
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
