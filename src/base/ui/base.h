#pragma once

#include "base/logging.h"
#include "base/store.h"
#include "base/ui/ancestor.h"

#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ulvo {

template <typename S> class StoreProvider;
template <typename S> std::shared_ptr<Store<S>> findStore(const QWidget* context);

// A screen that works with a store of state S. Its constructor builds the children; `attach`
// runs once, the first time the screen is shown under a provider of S: bind there with
// connectStore and start the first load there (never from a render, or loads would loop). By
// then the screen stands in the window, so the root store above it (the user, the token) and
// the navigator are reachable, also for a screen that getBaseScreen gave a store of its own.
template <typename S, typename Base = QWidget> class StoreScreen : public Base {
public:
    using Base::Base;

    // Runs `attach` with the store unless the screen is attached already.
    void attachTo(const std::shared_ptr<Store<S>>& store)
    {
        if (m_attached || !store)
            return;
        m_attached = true;
        attach(store);
    }
    bool isAttached() const { return m_attached; }

protected:
    virtual void attach(const std::shared_ptr<Store<S>>& store) = 0;

    bool event(QEvent* event) override
    {
        // Decided before the base handles it: on DeferredDelete that call deletes the screen.
        if (m_attached || event->type() != QEvent::Show)
            return Base::event(event);
        const bool handled = Base::event(event);
        attachTo(findStore<S>(this));
        return handled;
    }

private:
    bool m_attached = false;
};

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

// The screen under a fresh store of its own (reducer, initial state, thunk middleware). A
// StoreScreen<S> attaches to that store when the page is first shown.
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
        qCWarning(lcStore).noquote() << "No store of" << typeid(S).name() << "above this screen";
        return false;
    }
    store->dispatch(action);
    return true;
}

// Connects a screen's render function to the whole state: it runs now and after every
// dispatch, for as long as the receiver lives. Prefer the selective form below.
template <typename S, typename F>
void connectStore(const std::shared_ptr<Store<S>>& store, QObject* receiver, F render)
{
    if (!store || !receiver)
        return;
    // The binding lives in the store: the store outlives it.
    const Store<S>* raw = store.get();
    store->subscribe(receiver, [raw, render]() { render(raw->state()); });
    render(store->state());
}

namespace detail {
template <typename T> struct Held {
    using type = T;
};
template <typename... T> struct Held<std::tuple<T...>> {
    using type = std::tuple<std::decay_t<T>...>;
};
template <typename T>
using SelectedPart = std::conditional_t<std::is_lvalue_reference_v<T>,
                                        const std::remove_reference_t<T>&, std::decay_t<T>>;
} // namespace detail

// Several parts of the state for one selector: the fields named (lvalues) by reference, the
// values made on the spot (a flag) by value. The binding compares the fields where they stand
// and holds copies only of what it rendered, as a tuple of the parts' types; a tuple of copies
// (std::make_tuple) would take and drop a reference for every shared field on every dispatch.
template <typename... T> std::tuple<detail::SelectedPart<T&&>...> selectedParts(T&&... parts)
{
    return std::tuple<detail::SelectedPart<T&&>...>(std::forward<T>(parts)...);
}

// Connects a render function to one selected part of the state: `render(selected)` runs now
// and afterwards only when `selector(state)` no longer compares equal (==) to the value it last
// rendered, for as long as the receiver lives. A receiver deleted during a dispatch (by an
// earlier render) is not called. The selector returns a value made from the state, a reference
// into it (`-> const auto&`, for a slice or a field), or several parts (selectedParts): a
// reference is compared where it stands and copied only when it changed, where a value is built
// on every dispatch.
template <typename S, typename Selector, typename F>
requires std::is_invocable_v<Selector, const S&>
void connectStore(const std::shared_ptr<Store<S>>& store, QObject* receiver, Selector selector,
                  F render)
{
    using Result = std::invoke_result_t<Selector, const S&>;
    using Value = typename detail::Held<std::decay_t<Result>>::type;
    if (!store || !receiver)
        return;
    // The value last rendered, held by pointer: a render that dispatches (and so renders again
    // inside this one) replaces it without pulling the value out from under the outer render.
    // Otherwise the new value goes into the same place, without an allocation.
    auto last =
        std::make_shared<std::shared_ptr<Value>>(std::make_shared<Value>(selector(store->state())));
    const Store<S>* raw = store.get();
    store->subscribe(receiver, [raw, last, selector, render]() {
        // Compared before anything is allocated: most dispatches leave a screen's part alone.
        Result next = selector(raw->state());
        if (next == **last)
            return;
        if constexpr (std::is_assignable_v<Value&, Result>) {
            if (last->use_count() == 1) // no render of it is running
                **last = std::forward<Result>(next);
            else
                *last = std::make_shared<Value>(std::forward<Result>(next));
        } else {
            *last = std::make_shared<Value>(std::forward<Result>(next));
        }
        const std::shared_ptr<Value> held = *last;
        render(std::as_const(*held));
    });
    const std::shared_ptr<Value> first = *last;
    render(std::as_const(*first));
}

} // namespace ulvo
