/*
 * Builds the two thunks that load a live class's record and its playback address, each running a
 * coroutine that writes its result to the store. The record has to come first, because the
 * playback load takes its stream id from the preview slice that the record load fills. Each load
 * draws a ticket from previewLoads() or playbackLoads() and awaits its reply through loadLatest,
 * so an overtaken reply ends the coroutine before anything is dispatched.
 */
#include "socket/ui/live_class_thunks.h"

#include "apiservices/remote_data_source.h"
#include "apiservices/video_playback.h"
#include "base/load_latest.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "socket/mainsocket.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"

#include <QDebug>
#include <QPointer>

namespace ulvo {

// The preview and the playback address each fill a root slice that any preview may ask for:
// the latest request of each wins, and none lands after the screen that asked is gone (nor a
// playback answer after the class was left: see playbackLoads).
LoadGeneration& previewLoads()
{
    static LoadGeneration generation;
    return generation;
}

namespace {

// The parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the co_await suspends.
QCoro::Task<> loadPreview(ThunkScope<AppState> scope, QString roomId, LoadTicket ticket,
                          std::function<void(const JoinTarget&)> onRecord)
{
    RemoteDataSourceImpl remote;
    const auto reply =
        co_await loadLatest(ticket, remote.getRoomPreviewData(roomId, scope.authorization()));
    if (!reply)
        co_return;
    // Such an answer is an ordinary reply, not an exception, so the failure is settled and shown
    // here, and both preview slices keep what they held.
    if (reply->response.statusCode != 200) {
        // No record for this class: its preview says the load failed.
        ticket.settle(LoadState::Failed);
        showToast(scope.widget, kTryAgain, ToastKind::Warning);
        co_return;
    }
    const auto& store = scope.store;
    const LecturesDetailResponseModelData record = reply->model.data;
    store->dispatch(previewdata::UpdatePreviewData{record});
    store->dispatch(previewdata::UpdatePreviewDataFiles{record.liveClassRoomFiles});
    const QString token = getUserDataFromStore(store->state().userDataAppState.userData).token;
    initializeSocketConnections(store, roomId, token);
    // Called last, so the callback finds both preview slices already filled.
    if (onRecord && scope.widget)
        onRecord(JoinTarget(roomId, record.roomId));
}

QCoro::Task<> loadVideoUrl(ThunkScope<AppState> scope, LoadTicket ticket)
{
    const auto& store = scope.store;
    const LoginResponseModelResult user =
        getUserDataFromStore(store->state().userDataAppState.userData);
    const auto recordings = store->state().previewDataAppState.previewData->liveClassRoomRecordings;
    // Without a recording no request is made and no toast appears: the playback slice keeps its
    // earlier content. Only the first recording is ever played.
    if (recordings.empty()) {
        qCInfo(lcLive).noquote() << "tpreviewData null";
        co_return;
    }
    const QString assetId = recordings.front().tpStreamId;
    if (assetId.isEmpty()) {
        qCInfo(lcLive).noquote() << "tpstream url null";
        co_return;
    }
    const auto reply =
        co_await loadLatest(ticket, requestVideoPlayback(assetId, user.email, user.mobile));
    if (!reply)
        co_return;
    store->dispatch(tpstream::UpdateVideoResponse{reply->model});
    store->dispatch(tpstream::UpdateAccestId{assetId});
}

} // namespace

Thunk<AppState> getPreviewClassData(QWidget* context, QString roomId,
                                    std::function<void(const JoinTarget&)> onRecord)
{
    // The ticket is drawn when the thunk is built, not when it runs, so merely building one
    // already overtakes the previous request.
    const LoadTicket ticket = previewLoads().next(context);
    return asyncThunk<AppState>(context,
                                {.toast = kTryAgain, .what = QStringLiteral("Class preview")},
                                [roomId, ticket, onRecord](ThunkScope<AppState> scope) {
                                    return loadPreview(std::move(scope), roomId, ticket, onRecord);
                                });
}

Thunk<AppState> getVideoUrlApi(QWidget* context)
{
    const LoadTicket ticket = playbackLoads().next(context);
    return asyncThunk<AppState>(
        context, {.toast = kTryAgain, .what = QStringLiteral("Playback address")},
        [ticket](ThunkScope<AppState> scope) { return loadVideoUrl(std::move(scope), ticket); });
}

} // namespace ulvo
