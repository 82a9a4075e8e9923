/*
 * Asks whether to delete a timetable, sends the request and closes the dialogs afterwards. A press
 * of "Yes" reaches removetimetable through the action given to the base class; it notes the routes
 * to close and starts the task. The task runs remove, which waits for the reply, closes both
 * routes and shows a toast with the outcome.
 */
#include "widget/popups/deleteTimetable/delete_timetable.h"

#include "apiservices/remote_data_source.h"
#include "base/ui/issue_toast.h"
#include "utils/ui/toaster.h"
#include "widget/popups/dialog_route.h"

#include <QDebug>

namespace ulvo {

namespace {

// The fields left out keep their defaults, among them spinOnYes, which blocks a second press while
// the delete runs.
ConfirmRequest deleteTimetableQuestion()
{
    return {.title = QString(),
            .text = QStringLiteral("Are you sure you want to delete timetable?")};
}

} // namespace

// The base receives a lambda that captures `this` before the two members are set. That works
// because it runs only on a press of "Yes", after construction.
DeleteTimeTablePopup::DeleteTimeTablePopup(std::int64_t timetableId, Navigator::RouteId viewerRoute,
                                           QWidget* parent)
    : ConfirmDialog(
          deleteTimetableQuestion(), [this](ConfirmDialog&) { removetimetable(); }, parent)
    , m_timetableId(timetableId)
    , m_viewerRoute(viewerRoute)
{
    setObjectName(QStringLiteral("DeleteTimeTablePopup"));
}

void DeleteTimeTablePopup::removetimetable()
{
    // "Yes" spins from the press on (ConfirmDialog) and ignores presses until the end.
    const DialogRoute own = dialogRouteOf(this);
    // Stays empty when there is no viewer route, and closing an empty DialogRoute does nothing.
    DialogRoute viewer;
    if (m_viewerRoute != 0) {
        viewer.navigator = Navigator::of(this);
        viewer.id = m_viewerRoute;
    }
    QPointer<DeleteTimeTablePopup> self(this);
    // Back on the calendar whatever the answer: the viewer shows the timetables anew when it
    // opens again.
    auto close = [self, own, viewer] {
        // The spinner is stopped before own.close(), which may end the dialog.
        if (self)
            self->setLoading(false);
        own.close();
        viewer.close();
    };
    asyncTask(this,
              {.toast = kTryAgain, .what = QStringLiteral("Deleting the timetable"), .undo = close},
              [self, id = m_timetableId, close](TaskScope scope) {
                  return remove(self, id, std::move(scope), close);
              });
}

// Static, with its parameters taken by value: the coroutine keeps its own copies, so it can go on
// after the dialog is destroyed during the wait.
QCoro::Task<> DeleteTimeTablePopup::remove(QPointer<DeleteTimeTablePopup> self,
                                           std::int64_t timetableId, TaskScope scope,
                                           std::function<void()> close)
{
    RemoteDataSourceImpl api;
    const auto reply = co_await api.deleteTimeTable(timetableId, scope.authorization());
    // Only status 200 counts as deleted; any other reply gives the warning toast.
    const bool deleted = reply.response.statusCode == 200;
    close();
    if (deleted)
        showToast(self.data(), QStringLiteral("Time table Deleted Successfully"),
                  ToastKind::Success);
    else
        showToast(self.data(), kTryAgain, ToastKind::Warning);
}

Navigator::RouteId showDeleteTimeTablePopup(const QWidget* context, std::int64_t timetableId,
                                            Navigator::RouteId viewerRoute)
{
    Navigator* nav = Navigator::of(context);
    if (!nav)
        return 0;
    // Shown without showConfirm, so the base's route id stays 0 and closeDialog finds the route by
    // the widget.
    return nav->showDialog(new DeleteTimeTablePopup(timetableId, viewerRoute), DialogOptions{});
}

} // namespace ulvo
