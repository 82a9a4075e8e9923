#pragma once

#include <QWidget>

namespace ulvo {

// The nearest widget of type T at or above `context` on its chain of parents; null if none.
template <typename T> T* ancestorOf(const QWidget* context)
{
    for (auto* w = const_cast<QWidget*>(context); w; w = w->parentWidget()) {
        if (auto* found = qobject_cast<T*>(w))
            return found;
    }
    return nullptr;
}

} // namespace ulvo
