#pragma once

#include "base/ui/base.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace ulvo {

namespace detail {

// Runs `onShow` each time the watched widget is shown again (its own show, or that of a page it
// lies on). Lives as the widget's child, so it goes with it.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* watched, std::function<void()> onShow)
        : QObject(watched)
        , m_onShow(std::move(onShow))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            m_onShow();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onShow;
};

} // namespace detail

// connectStore for a view that only needs to be right while it can be seen: while it is hidden
// (a page pushed above its own), a change only marks it behind; when it shows again, `render`
// runs once with the state of then. A page left under another thus does no work for a busy
// part of the state, however often it changes.
template <typename S, typename Selector, typename F>
void connectStoreWhileShown(const std::shared_ptr<Store<S>>& store, QWidget* receiver,
                            Selector selector, F render)
{
    if (!store || !receiver)
        return;
    auto behind = std::make_shared<bool>(false);
    connectStore(store, receiver, selector, [receiver, behind, render](const auto& selected) {
        if (!receiver->isVisible()) {
            *behind = true;
            return;
        }
        *behind = false;
        render(selected);
    });
    const std::weak_ptr<Store<S>> weak = store;
    new detail::ShowWatcher(receiver, [weak, behind, selector, render] {
        if (!*behind)
            return;
        const auto held = weak.lock();
        if (!held)
            return;
        *behind = false;
        render(selector(held->state()));
    });
}

} // namespace ulvo
