/*
 * Loads the recent assignments and turns the answer into one store update. showRecentAssignment
 * wraps loadRecent with the action that empties the list, and loadRecent dispatches the rows it
 * maps from the reply.
 */
#include "pages/student/dashboard/assignment/ui/assignment_widget_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/ui/async_thunk.h"
#include "pages/teacher/dashboard/dashboard_rows.h"

namespace ulvo {

namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
QCoro::Task<> loadRecent(ThunkScope<AssignmentWidgetAppState> scope, LoadTicket ticket)
{
    RemoteDataSourceImpl remote;
    const auto reply =
        co_await loadLatest(ticket, remote.getRecentAssignment(scope.authorization()));
    if (!reply)
        co_return;
    std::vector<LatestAssignmentCardModel> rows;
    if (reply->response.statusCode == 200)
        rows = recentAssignmentRows(reply->model.data);
    // Runs for other statuses too: a 204 leaves rows empty, and that empty list replaces the
    // earlier rows.
    scope.store->dispatch(assignmentwidget::UpdateAllRecentAssignment{std::move(rows)});
}

} // namespace

std::vector<LatestAssignmentCardModel>
recentAssignmentRows(const std::vector<AllAssignmentModelData>& assignments)
{
    return assignmentCardRows(assignments);
}

Thunk<AssignmentWidgetAppState> showRecentAssignment(QWidget* context, LoadTicket ticket)
{
    // Any failure empties the list: no earlier rows survive a failed load.
    return asyncThunk<AssignmentWidgetAppState>(
        context,
        {.clearLoading = assignmentwidget::UpdateAllRecentAssignment{},
         .what = QStringLiteral("Recent assignments")},
        [ticket](ThunkScope<AssignmentWidgetAppState> scope) {
            return loadRecent(std::move(scope), ticket);
        });
}

} // namespace ulvo
