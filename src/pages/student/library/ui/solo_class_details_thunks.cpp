/*
 * Loads one solo class by the id of the page's card and stores it for the details panel. Unlike
 * the topic lists, it tells the user when this does not work: an answer with a status other than
 * 200 shows a warning here, and a failure that leaves the coroutine is covered by the error toast
 * given to asyncThunk.
 */
#include "pages/student/library/ui/solo_class_details_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "utils/ui/toaster.h"

#include <QPointer>

namespace ulvo {

namespace {

QCoro::Task<> loadSoloClass(ThunkScope<SoloDetailAppState> scope, QString id, LoadTicket ticket)
{
    RemoteDataSourceImpl remote;
    const auto reply =
        co_await loadLatest(ticket, remote.getSoloClassDetail(id, scope.authorization()));
    // An overtaken load ends without a toast, since a newer one is to report the result.
    if (!reply)
        co_return;
    // The answer has been checked for a flag "status" and an object "data"; the class is read
    // from the body's "data" itself.
    SoloClassDetail detail =
        json::reqRecord<SoloClassDetail>(reply->response.data, "data", SoloClassDetail::fromJson);
    // With another status nothing is dispatched, so the store keeps the class it last held. The
    // record has already been read at this point, whatever the status.
    if (reply->response.statusCode == 200)
        scope.store->dispatch(solodetail::UpdateSololectureData{std::move(detail)});
    else
        showToast(scope.widget.data(), kTryAgain, ToastKind::Warning);
}

} // namespace

Thunk<SoloDetailAppState> initialFetchSoloDetail(QWidget* context, LoadTicket ticket)
{
    QPointer<QWidget> guard(context);
    return [guard, ticket](std::shared_ptr<Store<SoloDetailAppState>> store) {
        // The id is taken from the state when the thunk runs, so a reload asks for the card the
        // page was opened with.
        store->dispatch(getSoloClassData(guard.data(), store->state().selectedItem.id, ticket));
    };
}

Thunk<SoloDetailAppState> getSoloClassData(QWidget* context, QString id, LoadTicket ticket)
{
    return asyncThunk<SoloDetailAppState>(
        context,
        {.toast = kTryAgain, .kind = ToastKind::Error, .what = QStringLiteral("Solo class")},
        [id = std::move(id), ticket](ThunkScope<SoloDetailAppState> scope) {
            return loadSoloClass(std::move(scope), id, ticket);
        });
}

} // namespace ulvo
