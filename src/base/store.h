#pragma once

#include "base/action.h"
#include "base/logging.h"

#include <QDebug>
#include <QObject>

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ulvo {

// Carries the change signal: Store<S> is a template and cannot declare signals itself.
class StoreBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Calls `onChange` after every reduced action, before `changed` is emitted, for as long as
    // `receiver` lives; in the order they were added. One added during a notification is first
    // called on the next one; one whose receiver is gone is not called again. The screens'
    // connectors (connectStore) bind this way: a plain call per screen, where a signal
    // connection costs several times more on every dispatch.
    void subscribe(QObject* receiver, std::function<void()> onChange)
    {
        m_subscribers.push_back({receiver, true, std::move(onChange)});
        // A flag beside the callback, where a guarded pointer would be one more object to load
        // per subscriber and dispatch. A widget says so as its destruction begins, before its
        // children go: no render reaches a half-destroyed screen. Once per receiver, however
        // many parts it binds.
        connect(receiver, &QObject::destroyed, this, &StoreBase::forget, Qt::UniqueConnection);
    }

signals:
    // After every reduced action, whether or not the state compares equal.
    void changed();

protected:
    void notify()
    {
        // A deque keeps the running callback in place while it subscribes others.
        const std::size_t count = m_subscribers.size();
        bool gone = false;
        {
            const Depth depth(m_notifying);
            for (std::size_t i = 0; i < count; ++i) {
                Subscriber& s = m_subscribers[i];
                if (s.alive)
                    s.onChange();
                else
                    gone = true;
            }
        }
        // Only the outermost notification removes: the inner ones run inside its loop.
        if (gone && m_notifying == 0)
            std::erase_if(m_subscribers, [](const Subscriber& s) { return !s.alive; });
        emit changed();
    }

private:
    void forget(QObject* receiver)
    {
        for (Subscriber& s : m_subscribers)
            if (s.receiver == receiver)
                s.alive = false;
    }

    struct Depth {
        explicit Depth(int& d)
            : depth(d)
        {
            ++depth;
        }
        ~Depth() { --depth; }
        int& depth;
    };
    struct Subscriber {
        QObject* receiver; // for its destruction only: never called through
        bool alive;
        std::function<void()> onChange;
    };
    std::deque<Subscriber> m_subscribers;
    int m_notifying = 0;
};

template <typename S> class Store;

// A function dispatched into a store; the thunk middleware runs it with the store instead of
// passing it to the reducer.
template <typename S> using Thunk = std::function<void(std::shared_ptr<Store<S>>)>;

template <typename S>
class Store : public StoreBase, public std::enable_shared_from_this<Store<S>> {
public:
    using State = S;
    // Takes the state by value or by rvalue reference: the store moves its own in, so an action
    // the reducer ignores costs moves, not a copy. (One taking a const reference copies.) A
    // reducer that threw would leave a moved-in state empty: reducers read no input (thunks do)
    // and throw only when out of memory.
    using Reducer = std::function<S(S&&, const Action&)>;
    // Changes the state where it stands: an action that concerns only a field or two costs no
    // moves of the rest. The store with many slices and many actions reduces this way.
    using InPlaceReducer = std::function<void(S&, const Action&)>;
    using Next = std::function<void(const Action&)>;
    using Middleware =
        std::function<void(const std::shared_ptr<Store<S>>&, const Action&, const Next& next)>;

    static Middleware thunkMiddleware()
    {
        return [](const std::shared_ptr<Store<S>>& store, const Action& action, const Next& next) {
            if (const auto* thunk = action.action_cast<Thunk<S>>()) {
                runThunk(*thunk, store);
                return;
            }
            next(action);
        };
    }

    // A store whose only middleware is the thunk middleware, unless others are given. The
    // reducer is a Reducer or an InPlaceReducer.
    template <typename R>
    static std::shared_ptr<Store<S>>
    create(R reducer, S initial, std::vector<Middleware> middleware = {thunkMiddleware()})
    {
        InPlaceReducer inPlace;
        if constexpr (std::is_invocable_r_v<S, R&, S&&, const Action&>) {
            inPlace = [reducer = std::move(reducer)](S& state, const Action& action) mutable {
                state = reducer(std::move(state), action);
            };
        } else {
            // One that returned a state, or took a copy, would drop what it reduced.
            static_assert(std::is_invocable_v<R&, S&, const Action&> &&
                              !std::is_invocable_v<R&, S&&, const Action&> &&
                              std::is_void_v<std::invoke_result_t<R&, S&, const Action&>>,
                          "not a reducer of S");
            inPlace = std::move(reducer);
        }
        return std::shared_ptr<Store<S>>(
            new Store<S>(std::move(inPlace), std::move(initial), std::move(middleware)));
    }

    const S& state() const { return m_state; }

    void dispatch(const Action& action)
    {
        // Held for the whole dispatch: a render may close the screen that owns this store.
        const auto self = this->shared_from_this();
        dispatchFrom(self, 0, action);
    }

    // Convenience for dispatching a thunk without spelling the Action.
    void dispatch(Thunk<S> thunk) { dispatch(Action(std::move(thunk))); }

private:
    Store(InPlaceReducer reducer, S initial, std::vector<Middleware> middleware)
        : m_reducer(std::move(reducer))
        , m_state(std::move(initial))
        , m_middleware(std::move(middleware))
    {
    }

    static void runThunk(const Thunk<S>& thunk, const std::shared_ptr<Store<S>>& store)
    {
        try {
            thunk(store);
        } catch (const std::exception& e) {
            qCWarning(lcStore).noquote() << "Unhandled error in an action:" << e.what();
        } catch (...) {
            qCWarning(lcStore).noquote() << "Unhandled error in an action";
        }
    }

    void dispatchFrom(const std::shared_ptr<Store<S>>& self, std::size_t index,
                      const Action& action)
    {
        if (index < m_middleware.size()) {
            // Two words, so that the std::function holds it without an allocation; valid for the
            // middleware's call only.
            m_middleware[index](self, action, [&self, index](const Action& a) {
                self->dispatchFrom(self, index + 1, a);
            });
            return;
        }
        if (action.is<Thunk<S>>())
            return; // a thunk never reaches the reducer, even without the thunk middleware
        m_reducer(m_state, action);
        notify();
    }

    InPlaceReducer m_reducer;
    S m_state;
    std::vector<Middleware> m_middleware;
};

} // namespace ulvo
