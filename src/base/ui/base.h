#pragma once

#include "base/store.h"

#include <QDebug>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <typeinfo>

namespace ulvo {

// Places a store above a screen. It owns the store; the store ends with the provider, and a
// thunk still running holds its own reference, so it never reads a freed store.
template <typename S> class StoreProvider : public QWidget {
public:
    StoreProvider(std::shared_ptr<Store<S>> store, QWidget* child, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_store(std::move(store))
        , m_child(child)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (child)
            layout->addWidget(child);
    }

    const std::shared_ptr<Store<S>>& store() const { return m_store; }
    QWidget* child() const { return m_child; }

private:
    std::shared_ptr<Store<S>> m_store;
    QPointer<QWidget> m_child;
};

// The screen under a fresh store of its own (reducer, initial state, thunk middleware).
template <typename S, typename W>
StoreProvider<S>* getBaseScreen(typename Store<S>::Reducer reducer, S initial, W* screen)
{
    return new StoreProvider<S>(Store<S>::create(std::move(reducer), std::move(initial)), screen);
}

// The store of the nearest provider of state type S above (or at) the widget; null if none.
template <typename S> std::shared_ptr<Store<S>> findStore(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (const auto* provider = dynamic_cast<const StoreProvider<S>*>(w))
            return provider->store();
    }
    return nullptr;
}

// Dispatches an action or a thunk into the nearest store of state type S. Without such a store
// above the widget nothing is dispatched (a programming error, reported on the console).
template <typename S> bool baseDispatch(const QWidget* context, const Action& action)
{
    auto store = findStore<S>(context);
    if (!store) {
        qWarning().noquote() << "No store of" << typeid(S).name() << "above this screen";
        return false;
    }
    store->dispatch(action);
    return true;
}

// Connects a screen's render function to the store: it runs now and after every dispatch,
// for as long as the receiver lives.
template <typename S, typename F>
void connectStore(const std::shared_ptr<Store<S>>& store, QObject* receiver, F render)
{
    if (!store)
        return;
    std::weak_ptr<Store<S>> weak = store;
    QObject::connect(store.get(), &StoreBase::changed, receiver, [weak, render]() {
        if (auto s = weak.lock())
            render(s->state());
    });
    render(store->state());
}

} // namespace ulvo
