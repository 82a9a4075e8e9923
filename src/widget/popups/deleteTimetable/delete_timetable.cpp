#include "widget/popups/deleteTimetable/delete_timetable.h"

#include "apiservices/remote_data_source.h"
#include "base/task.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/popups/dialog_route.h"

#include <QDebug>

namespace ulvo {

namespace {

ConfirmRequest deleteQuestion()
{
    return {.title = QString(),
            .text = QStringLiteral("Are you sure you want to delete timetable?")};
}

} // namespace

DeleteTimeTablePopup::DeleteTimeTablePopup(std::int64_t timetableId, Navigator::RouteId viewerRoute,
                                           QWidget* parent)
    : ConfirmDialog(
          deleteQuestion(), [this](ConfirmDialog&) { removetimetable(); }, parent)
    , m_timetableId(timetableId)
    , m_viewerRoute(viewerRoute)
{
    setObjectName(QStringLiteral("DeleteTimeTablePopup"));
}

void DeleteTimeTablePopup::removetimetable()
{
    // "Yes" spins from the press on (ConfirmDialog) and ignores presses until the end.
    const DialogRoute own = dialogRouteOf(this);
    DialogRoute viewer;
    if (m_viewerRoute != 0) {
        viewer.navigator = Navigator::of(this);
        viewer.id = m_viewerRoute;
    }
    fireAndForget(remove(QPointer<DeleteTimeTablePopup>(this), m_timetableId, getUserToken(this),
                         own, viewer));
}

QCoro::Task<> DeleteTimeTablePopup::remove(QPointer<DeleteTimeTablePopup> self,
                                           std::int64_t timetableId, QString authorization,
                                           DialogRoute own, DialogRoute viewer)
{
    RemoteDataSourceImpl api;
    QString toast = QStringLiteral("Some issue, please try again");
    ToastKind kind = ToastKind::Error;
    try {
        const auto reply = co_await api.deleteTimeTable(timetableId, authorization);
        if (reply.response.statusCode == 200) {
            toast = QStringLiteral("Time table Deleted Successfully");
            kind = ToastKind::Success;
        } else {
            kind = ToastKind::Warning;
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "Deleting the timetable failed:" << e.what();
    }
    if (self)
        self->setLoading(false);
    // Back on the calendar: the viewer shows the timetables anew when it opens again.
    own.close();
    viewer.close();
    showToast(self.data(), toast, kind);
}

Navigator::RouteId showDeleteTimeTablePopup(const QWidget* context, std::int64_t timetableId,
                                            Navigator::RouteId viewerRoute)
{
    Navigator* nav = Navigator::of(context);
    if (!nav)
        return 0;
    return nav->showDialog(new DeleteTimeTablePopup(timetableId, viewerRoute), DialogOptions{});
}

} // namespace ulvo
