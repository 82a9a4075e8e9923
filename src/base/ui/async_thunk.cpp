#include "base/ui/async_thunk.h"

#include "base/logging.h"
#include "redux/AppState.h"
#include "utils/userDetail/getUserDetail.h"

namespace ulvo {

QString TaskScope::authorization() const
{
    return root ? getUserToken(root->state()) : QString();
}

namespace detail {

std::shared_ptr<AppStore> rootStoreAbove(const QWidget* context)
{
    return findStore<AppState>(context);
}

void reportFailure(const ThunkFailure& failure, const QString& reason)
{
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
    if (failure.undo)
        failure.undo();
    if (!failure.toast.isEmpty())
        showToast(widget, failure.toast, failure.kind);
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
