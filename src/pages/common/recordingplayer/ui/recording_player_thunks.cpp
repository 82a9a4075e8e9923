/*
 * Loads recordings and stops a running solo one, writing the results to the shared slice. A page's
 * load takes a ticket, fetches the class record, stores it and then dispatches a second load for
 * the playback address of the first recording. Each kind of load has its own generation, whose
 * tickets let an outdated reply be dropped. Stopping works without a ticket: it raises isDeleted,
 * asks the server, lowers the flag on the way out and closes the dialog it was started from.
 */
#include "pages/common/recordingplayer/ui/recording_player_thunks.h"

#include "apiservices/remote_data_source.h"
#include "apiservices/video_playback.h"
#include "base/load_latest.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "navigation/navigator.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"

#include <QDebug>
#include <QPointer>

#include <vector>

namespace ulvo {

namespace rp = recordingplayer;

// The recording slice is shared by every recording page on the stack: of each kind of load the
// latest request wins, and none lands after the page that asked is gone.
LoadGeneration& liveRecordingLoads()
{
    static LoadGeneration generation;
    return generation;
}

LoadGeneration& soloRecordingLoads()
{
    static LoadGeneration generation;
    return generation;
}

// Live and solo pages share this one because both write videoResponse. When a solo page asks for
// its address while a live page's request is still running, the live reply becomes stale and
// cannot replace the newer address.
LoadGeneration& recordingPlaybackLoads()
{
    static LoadGeneration generation;
    return generation;
}

namespace {

// A page always plays the first recording of its class.
template <typename Recording>
void playFirstRecording(const ThunkScope<AppState>& scope, const std::vector<Recording>& recordings)
{
    // front() on an empty list is undefined, so a class without recordings ends here with a toast
    // and no playback request.
    if (recordings.empty()) {
        showToast(scope.widget.data(), kTryAgain, ToastKind::Error);
        return;
    }
    scope.store->dispatch(
        getRecordedVideoUrlApi(scope.widget.data(), recordings.front().tpStreamId));
}

// The parameters are taken by value because a coroutine keeps them in its own frame; references
// could dangle after the first co_await.
QCoro::Task<> loadLive(ThunkScope<AppState> scope, QString classId, LoadTicket ticket)
{
    RemoteDataSourceImpl remote;
    const auto reply =
        co_await loadLatest(ticket, remote.getRecordingData(classId, scope.authorization()));
    if (!reply || reply->response.statusCode != 200)
        co_return; // stale, or another success status: nothing changes
    const RecordVideoResponseModelData record = reply->model.data;
    // The record is stored before playback is requested, so the details can show while the address
    // is still loading, and stay if that second load fails.
    scope.store->dispatch(rp::UpdateRecordVideoData{record});
    playFirstRecording(scope, record.liveClassRoomRecordings);
}

QCoro::Task<> loadSolo(ThunkScope<AppState> scope, QString soloClassId, LoadTicket ticket)
{
    RemoteDataSourceImpl remote;
    const auto reply = co_await loadLatest(
        ticket, remote.getSoloRecordingData(soloClassId, scope.authorization()));
    if (!reply || reply->response.statusCode != 200)
        co_return;
    const RecordSoloVideoResponseModelData record = reply->model.data;
    scope.store->dispatch(rp::UpdateSoloRecordVideoData{record});
    playFirstRecording(scope, record.soloClassRoomRecordings);
}

QCoro::Task<> loadPlayback(ThunkScope<AppState> scope, QString tpStreamId, LoadTicket ticket)
{
    // The viewer's email and mobile go with the request and are read from the root store when the
    // load runs, not when the thunk was made.
    const LoginResponseModelResult viewer = getUserDataFromStore(scope.root->state());
    const auto reply =
        co_await loadLatest(ticket, requestVideoPlayback(tpStreamId, viewer.email, viewer.mobile));
    if (!reply)
        co_return;
    scope.store->dispatch(rp::UpdateVideosResponse{reply->model});
    // Stored together with the response above, so the id names the recording whose address the
    // slice holds.
    scope.store->dispatch(rp::UpdateAccestId{tpStreamId});
}

// Gives callers a thunk in place of a null, so they can dispatch the result without a test.
Thunk<AppState> logEmptyId()
{
    return [](std::shared_ptr<AppStore>) { qCInfo(lcUi).noquote() << "tpstream url null"; };
}

// The dialog route that holds the widget; 0 when it stands on a page or in no route.
Navigator::RouteId playerDialogRouteOf(const QWidget* inside)
{
    Navigator* nav = inside ? Navigator::of(inside) : nullptr;
    if (!nav)
        return 0;
    // isAncestorOf is false for the widget itself, hence the separate comparison for a context
    // that is the dialog's own widget.
    for (const auto& route : nav->routes())
        if (route.kind != RouteKind::Page && route.widget &&
            (route.widget == inside || route.widget->isAncestorOf(inside)))
            return route.id;
    return 0;
}

// Closes one dialog if it is still open; the user may have closed it (and opened another).
struct DialogCloser {
    QPointer<Navigator> navigator;
    Navigator::RouteId route = 0;

    void operator()() const
    {
        // Removal goes by route id, not by position, so a dialog opened since then stays. Route 0
        // means there was none to close, and a second call finds the route gone.
        if (navigator && route && navigator->contains(route))
            navigator->removeRoute(route);
    }
};

QCoro::Task<> stopRecording(ThunkScope<AppState> scope, QString assetId, DialogCloser closeDialog,
                            std::function<void()> onDone)
{
    RemoteDataSourceImpl remote;
    // Awaited without a ticket, so a later load cannot make this reply stale and leave the flag
    // raised.
    const auto reply = co_await remote.stopSoloClassRecording(assetId, scope.authorization());
    const auto& store = scope.store;
    // Lowered before the status is looked at, so success and refusal both end the stopping state.
    store->dispatch(rp::UpdateIsDeleted{false});
    if (reply.response.statusCode != 200) {
        closeDialog();
        showToast(scope.widget.data(), QStringLiteral("Failed to stop solo class recording"),
                  ToastKind::Error);
        co_return;
    }
    store->dispatch(setSoloTpStreamInitialData());
    store->dispatch(setRecordingTpStreamInitialData());
    // Read before the dialog closes: the context may stand inside that dialog and go with it, and
    // onDone would then be skipped although the page was alive when the reply came.
    const bool contextLives = !scope.widget.isNull();
    closeDialog();
    if (contextLives && onDone)
        onDone();
    showToast(scope.widget.data(), QStringLiteral("Solo class ended"), ToastKind::Success);
}

} // namespace

Thunk<AppState> getLiveRecordedVideoData(QWidget* context, QString classId)
{
    if (classId.isEmpty())
        return logEmptyId();
    // The ticket is drawn when the thunk is made, not when it runs, so the order of these calls
    // decides which request is the latest. An empty id returns above without one and leaves a
    // running load valid.
    const LoadTicket ticket = liveRecordingLoads().next(context);
    return asyncThunk<AppState>(context,
                                {.toast = kTryAgain, .what = QStringLiteral("Live recording")},
                                [classId, ticket](ThunkScope<AppState> scope) {
                                    return loadLive(std::move(scope), classId, ticket);
                                });
}

Thunk<AppState> getSoloRecordedVideoData(QWidget* context, QString soloClassId)
{
    if (soloClassId.isEmpty())
        return logEmptyId();
    const LoadTicket ticket = soloRecordingLoads().next(context);
    return asyncThunk<AppState>(context,
                                {.toast = kTryAgain, .what = QStringLiteral("Solo recording")},
                                [soloClassId, ticket](ThunkScope<AppState> scope) {
                                    return loadSolo(std::move(scope), soloClassId, ticket);
                                });
}

Thunk<AppState> getRecordedVideoUrlApi(QWidget* context, QString tpStreamId)
{
    // An empty stream id is passed over silently, and no ticket is drawn, so a playback load under
    // way still counts.
    if (tpStreamId.isEmpty())
        return [](std::shared_ptr<AppStore>) {};
    const LoadTicket ticket = recordingPlaybackLoads().next(context);
    return asyncThunk<AppState>(
        context, {.toast = kTryAgain, .what = QStringLiteral("Recording playback address")},
        [tpStreamId, ticket](ThunkScope<AppState> scope) {
            return loadPlayback(std::move(scope), tpStreamId, ticket);
        });
}

Thunk<AppState> stopSoloClassLecture(QWidget* context, std::function<void()> onDone)
{
    // The thunk may run after the context is gone; the guard then gives null where a plain pointer
    // would dangle.
    QPointer<QWidget> guard(context);
    return [guard, onDone = std::move(onDone)](std::shared_ptr<AppStore> store) {
        // The dialog is found before the request starts, while the context still stands in it;
        // afterwards there may be no widget left to search from.
        const DialogCloser closeDialog{guard ? Navigator::of(guard) : nullptr,
                                       playerDialogRouteOf(guard.data())};
        // Raised before the recording is looked up, so each way out from here has to lower it: the
        // early return below, stopRecording after its reply, and the failure's clearLoading.
        store->dispatch(rp::UpdateIsDeleted{true});
        const auto& recordings =
            store->state().soloClassDetailDataAppState.soloData->soloClassRoomRecordings;
        // Copied out of the state, because the list is only a reference into the store and later
        // dispatches may replace it.
        const QString assetId = recordings.empty() ? QString() : recordings.front().tpStreamId;
        if (assetId.isEmpty()) {
            store->dispatch(rp::UpdateIsDeleted{false});
            closeDialog();
            showToast(guard.data(), QStringLiteral("No recording found to stop"), ToastKind::Error);
            return;
        }
        // An exception at the co_await skips the reset in stopRecording, so the failure carries
        // the same reset as an action.
        ThunkFailure failure{.toast = kTryAgain,
                             .clearLoading = Action(rp::UpdateIsDeleted{false}),
                             .what = QStringLiteral("Stopping the solo recording")};
        // asyncThunk only builds a thunk; the call with the store at the end starts it.
        asyncThunk<AppState>(guard.data(), std::move(failure),
                             [assetId, closeDialog, onDone](ThunkScope<AppState> scope) {
                                 return stopRecording(std::move(scope), assetId, closeDialog,
                                                      onDone);
                             })(store);
    };
}

} // namespace ulvo
