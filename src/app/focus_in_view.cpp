#include "app/focus_in_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace ulvo {

namespace {

// Room kept around the control, so that its focus frame shows too.
constexpr int kMargin = 8;

bool fromKeyboardOrCode(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

void FocusInView::install()
{
    static QPointer<FocusInView> installed;
    if (installed || !qApp)
        return;
    installed = new FocusInView(qApp);
    qApp->installEventFilter(installed);
}

void FocusInView::reveal(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        // Only the area's page, not its own scroll bars.
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget))
            continue;
        // A control larger than the view shows its start.
        const int x =
            std::min(kMargin, std::max(0, (area->viewport()->width() - widget->width()) / 2));
        const int y =
            std::min(kMargin, std::max(0, (area->viewport()->height() - widget->height()) / 2));
        area->ensureWidgetVisible(widget, x, y);
    }
}

bool FocusInView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
        return false;
    if (!fromKeyboardOrCode(static_cast<QFocusEvent*>(event)->reason()))
        return false;
    // Once the page has laid out what it just made (a dialog's first field, a new list).
    QPointer<QWidget> widget(static_cast<QWidget*>(watched));
    QMetaObject::invokeMethod(
        this,
        [widget] {
            if (widget && widget->hasFocus())
                reveal(widget);
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace ulvo
