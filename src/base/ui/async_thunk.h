#pragma once

#include "base/store.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "redux/app_state.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"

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

// What an asynchronous thunk does when any step fails (a lost connection, an error status, an
// unreadable answer): it clears its loading flag, then shows its toast.
struct ThunkFailure {
    QString toast{}; // shown on any error; empty shows none
    ToastKind kind = ToastKind::Error;
    std::optional<Action> clearLoading{}; // dispatched first, e.g. login::UpdateIsLoading{false}
    QString what{};                       // names the step on the console, e.g. "Sign-in"
};

// What the body of an asynchronous thunk works with.
template <typename S> struct ThunkScope {
    std::shared_ptr<Store<S>> store;
    // The screen that asked; null once it is gone. Toasts and page moves given a null context
    // go to the main window, so the body passes `widget` as it is and never keeps a raw pointer.
    QPointer<QWidget> widget;
    // The root store (the store itself for AppState): the user lives there.
    std::shared_ptr<AppStore> root;

    // The signed-in user's `Authorization` value, read when asked: empty once nobody is signed in.
    QString authorization() const { return root ? getUserToken(root->state()) : QString(); }
};

template <typename S> using ThunkBody = std::function<QCoro::Task<>(ThunkScope<S>)>;

namespace detail {

template <typename S>
QCoro::Task<> runAsyncThunk(ThunkBody<S> body, ThunkScope<S> scope, ThunkFailure failure)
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
    qWarning().noquote() << (failure.what.isEmpty() ? QStringLiteral("A request") : failure.what)
                         << "failed:" << reason;
    if (failure.clearLoading)
        scope.store->dispatch(*failure.clearLoading);
    if (!failure.toast.isEmpty())
        showToast(scope.widget.data(), failure.toast, failure.kind);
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
            scope.root = findStore<AppState>(guard.data());
        scope.store = std::move(store);
        fireAndForget(detail::runAsyncThunk<S>(body, std::move(scope), onFailure));
    };
}

} // namespace ulvo
