#include "app/focus_in_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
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
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !m_tabbing) {
            m_tabbing = true;
            // Over once the key has been handled, whichever widget it went to.
            QMetaObject::invokeMethod(
                this, [this] { m_tabbing = false; }, Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (!fromKeyboardOrCode(reason))
        return false;
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !m_tabbing)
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
