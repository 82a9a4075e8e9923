/*
 * Sends the delete request for an assignment and tells the user how it ended. The thunk fixes the
 * dialog's route first, then a coroutine awaits the reply, runs the callback on success, closes
 * the route and shows a toast.
 */
#include "widget/popups/assignmentDelete/ui/delete_assignment_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "utils/ui/toaster.h"
#include "widget/popups/dialog_route.h"

#include <QDebug>

namespace ulvo {

namespace {

using DeleteState = DeleteAssignmentAppState;

// The parameters are taken by value because the coroutine still uses them after co_await, when the
// caller's own variables may be gone.
QCoro::Task<> remove(ThunkScope<DeleteState> scope, std::int64_t assignmentId,
                     std::function<void()> onDone, DialogRoute route)
{
    RemoteDataSourceImpl api;
    bool deleted = false;
    bool failed = false;
    try {
        const auto reply = co_await api.deleteAssignment(assignmentId, scope.authorization());
        // A reply with another status is no exception: it leaves both flags false and ends in the
        // warning toast, while a thrown error gives the error toast.
        deleted = reply.response.statusCode == 200;
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Deleting the assignment failed:" << e.what();
        failed = true;
    }
    if (deleted && onDone)
        onDone();
    route.close();
    if (deleted)
        showToast(scope.widget.data(), QStringLiteral("Assignment Deleted Succesfully"),
                  ToastKind::Success);
    else
        showToast(scope.widget.data(), kTryAgain, failed ? ToastKind::Error : ToastKind::Warning);
}

} // namespace

Thunk<DeleteState> deleteAssignment(QWidget* context, std::int64_t assignmentId,
                                    std::function<void()> onDone)
{
    // Looked up before the request starts, as the dialog may be gone by the time the reply
    // arrives.
    const DialogRoute route = dialogRouteOf(context);
    return asyncThunk<DeleteState>(
        context, {.toast = kTryAgain, .what = QStringLiteral("Assignment delete")},
        [assignmentId, onDone = std::move(onDone), route](ThunkScope<DeleteState> scope) {
            return remove(std::move(scope), assignmentId, onDone, route);
        });
}

} // namespace ulvo
