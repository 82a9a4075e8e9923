#pragma once

#include <QBoxLayout>
#include <QLayout>
#include <QWidget>

namespace ulvo {

// Takes a view out of its page's layout; it goes once the event that replaced it is over.
// `view` is a raw pointer or a QPointer, null afterwards.
template <typename ViewPointer> void retire(QLayout* layout, ViewPointer& view)
{
    if (!view)
        return;
    QWidget* widget = view;
    layout->removeWidget(widget);
    widget->hide();
    widget->deleteLater();
    view = nullptr;
}

// Puts a view made anew into its page's layout and shows it at once. The layout's own show comes
// queued: a layout pass before it would lay the page out without the view, and a page scrolled
// down would jump back up.
inline void place(QBoxLayout* layout, QWidget* view, int index = -1)
{
    layout->insertWidget(index, view);
    view->show();
}

} // namespace ulvo
