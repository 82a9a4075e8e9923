/*
 * Runs coroutine bodies for widgets and handles their failures through hooks that the application
 * installs once for the whole process. A task gets a scope holding its widget and the root store;
 * the authorization is asked of the hook at each call, not stored in the scope.
 */
#include "base/ui/async_thunk.h"

#include "base/logging.h"

namespace ulvo {

namespace {

ThunkSupport& thunkSupport()
{
    static ThunkSupport support;
    return support;
}

} // namespace

void setThunkSupport(ThunkSupport support)
{
    // Replaces the whole set: a hook left unset in `support` does not keep its earlier value.
    thunkSupport() = std::move(support);
}

QString TaskScope::authorization() const
{
    const ThunkSupport& support = thunkSupport();
    return support.authorization ? support.authorization(root) : QString();
}

namespace detail {

std::shared_ptr<AppStore> rootStoreAbove(const QWidget* context)
{
    return findStore<AppState>(context);
}

void reportFailure(const ThunkFailure& failure, const QString& reason)
{
    // A console text is the whole prefix; otherwise `what` "Login" and reason "timeout" give
    // "Login failed: timeout".
    if (!failure.console.isEmpty()) {
        qCWarning(lcStore).noquote() << failure.console + reason;
        return;
    }
    qCWarning(lcStore).noquote() << (failure.what.isEmpty() ? QStringLiteral("A request")
                                                            : failure.what)
                                 << "failed:" << reason;
}

void finishFailure(const ThunkFailure& failure, QWidget* widget)
{
    // Undone before the toast is shown, and also when there is none.
    if (failure.undo)
        failure.undo();
    const ThunkSupport& support = thunkSupport();
    if (!failure.toast.isEmpty() && support.toast)
        support.toast(widget, failure.toast, failure.kind);
}

} // namespace detail

QCoro::Task<> guardedTask(QWidget* context, ThunkFailure onFailure, TaskBody body)
{
    TaskScope scope;
    scope.widget = context;
    scope.root = detail::rootStoreAbove(context);
    return detail::runAsync<TaskScope>(std::move(body), std::move(scope), std::move(onFailure),
                                       nullptr);
}

void asyncTask(QWidget* context, ThunkFailure onFailure, TaskBody body)
{
    fireAndForget(guardedTask(context, std::move(onFailure), std::move(body)));
}

} // namespace ulvo
