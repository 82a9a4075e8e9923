#pragma once

#include "base/store.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "base/ui/toast_kind.h"

#include <QCoroTask>
#include <QDebug>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace ulvo {

// Only the name: a thunk file includes the slices it reads itself.
struct AppState;
using AppStore = Store<AppState>;

// What the thunks need that stands above the base: the signed-in user's `Authorization` value
// from the root store (empty without a store or a user) and the toast. The composition root
// hands them over at start, as it hands the page moves their frame; until then a request goes
// without the value and no toast shows. The store goes by its pointer: here the root state is
// only a name.
struct ThunkSupport {
    std::function<QString(const std::shared_ptr<AppStore>& root)> authorization;
    std::function<void(const QWidget* context, const QString& text, ToastKind kind)> toast;
};
void setThunkSupport(ThunkSupport support);

// What an asynchronous thunk or task does when any step fails (a lost connection, an error
// status, an unreadable answer): the console line, its loading flag cleared, `undo`, the toast.
struct ThunkFailure {
    QString toast{}; // shown on any error; empty shows none
    ToastKind kind = ToastKind::Error;
    std::optional<Action> clearLoading{}; // dispatched first, e.g. login::UpdateIsLoading{false}
    QString what{};                       // names the step on the console, e.g. "Sign-in"
    // The console line's own start, the reason following; empty writes "<what> failed: ".
    QString console{};
    // Undoes what the widget shows for the request (a spinner, say); runs before the toast.
    std::function<void()> undo{};
};

// What the body of an asynchronous task works with: the screen that asked and the signed-in user.
struct TaskScope {
    // The screen that asked; null once it is gone. Toasts and page moves given a null context
    // go to the main window, so the body passes `widget` as it is and never keeps a raw pointer.
    QPointer<QWidget> widget;
    // The root store: the user lives there.
    std::shared_ptr<AppStore> root;

    // The signed-in user's `Authorization` value, read when asked: empty once nobody is signed
    // in. Read it when the request goes out, never earlier.
    QString authorization() const;
};

// ...and a thunk's body also with its store.
template <typename S> struct ThunkScope : TaskScope {
    std::shared_ptr<Store<S>> store;
};

template <typename S> using ThunkBody = std::function<QCoro::Task<>(ThunkScope<S>)>;
using TaskBody = std::function<QCoro::Task<>(TaskScope)>;

namespace detail {

std::shared_ptr<AppStore> rootStoreAbove(const QWidget* context);
void reportFailure(const ThunkFailure& failure, const QString& reason);
void finishFailure(const ThunkFailure& failure, QWidget* widget);

template <typename Scope>
QCoro::Task<> runAsync(std::function<QCoro::Task<>(Scope)> body, Scope scope, ThunkFailure failure,
                       std::function<void(const Action&)> dispatch)
{
    // `body` lives in this frame until its task ends, so a body lambda may capture values.
    QString reason;
    try {
        co_await body(scope);
        co_return;
    } catch (const std::exception& e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
        reason = QStringLiteral("unknown error");
    }
    reportFailure(failure, reason);
    if (failure.clearLoading && dispatch)
        dispatch(*failure.clearLoading);
    finishFailure(failure, scope.widget.data());
}

} // namespace detail

// The one way to write an asynchronous thunk. When dispatched it guards `context` with a
// QPointer, finds the root store, starts `body` as a coroutine and routes any error it throws
// to `onFailure`. The body returns without touching anything for a load whose ticket went stale
// (loadLatest); it reads `Authorization` through scope.authorization() when it sends.
template <typename S>
Thunk<S> asyncThunk(QWidget* context, ThunkFailure onFailure, ThunkBody<S> body)
{
    QPointer<QWidget> guard(context);
    return [guard, onFailure = std::move(onFailure),
            body = std::move(body)](std::shared_ptr<Store<S>> store) {
        ThunkScope<S> scope;
        scope.widget = guard;
        if constexpr (std::is_same_v<S, AppState>)
            scope.root = store;
        else
            scope.root = detail::rootStoreAbove(guard.data());
        scope.store = std::move(store);
        std::weak_ptr<Store<S>> target = scope.store;
        fireAndForget(detail::runAsync<ThunkScope<S>>(body, std::move(scope), onFailure,
                                                      [target](const Action& action) {
                                                          if (auto s = target.lock())
                                                              s->dispatch(action);
                                                      }));
    };
}

// The same for a widget that sends a request without a store of its own (a dialog over the
// calendar, a file chip): started at once, guarded, with the root store found above `context`
// for the user's `Authorization`. `onFailure.clearLoading` has no store to go to: use `undo`.
void asyncTask(QWidget* context, ThunkFailure onFailure, TaskBody body);
// ...as a task that ends when the body and its failure path have, for a caller that waits.
QCoro::Task<> guardedTask(QWidget* context, ThunkFailure onFailure, TaskBody body);

} // namespace ulvo
