#pragma once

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

} // namespace ulvo
