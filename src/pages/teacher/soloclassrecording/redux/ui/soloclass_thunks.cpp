/*
 * Loads a solo class room and the playback address of its first recording into the slice that the
 * room pages share. loadRoom stores the room and then dispatches getSoloVideoUrlApi, which starts
 * loadSoloPlayback. Before an answer is stored, loadLatest must have given a reply and the slice's
 * roomId must still be the room the load was for. The slice must therefore be set to the room, by
 * OpenSoloClassRoom, before the answer arrives.
 */
#include "pages/teacher/soloclassrecording/redux/ui/soloclass_thunks.h"

#include "apiservices/remote_data_source.h"
#include "apiservices/video_playback.h"
#include "base/load_latest.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"

#include <QDebug>

namespace ulvo {

namespace {

// The slice is shared by every room page on the stack: of each kind of load the latest request
// wins, and none lands after the screen that asked is gone.
LoadGeneration& roomLoads()
{
    // One generation serves the whole program, so a room load started by one page also makes the
    // room loads of other pages stale.
    static LoadGeneration generation;
    return generation;
}

LoadGeneration& soloPlaybackLoads()
{
    // Counted apart from the room loads, so asking for an address does not make a running room
    // load stale, nor the other way round.
    static LoadGeneration generation;
    return generation;
}

bool sliceIsFor(const AppStore& store, const QString& roomId)
{
    return store.state().soloClassDetailDataAppState.roomId == roomId;
}

QCoro::Task<> loadRoom(ThunkScope<AppState> scope, QString roomId, LoadTicket ticket)
{
    RemoteDataSourceImpl remote;
    const auto reply =
        co_await loadLatest(ticket, remote.getSoloClassDetail(roomId, scope.authorization()));
    // The ticket alone does not tell whether the slice has moved on: if room "12" was asked for
    // and the slice is now for "15", the answer is dropped here without a toast.
    if (!reply || !sliceIsFor(*scope.store, roomId))
        co_return;
    if (reply->response.statusCode != 200) {
        showToast(scope.widget.data(), kTryAgain, ToastKind::Warning);
        co_return;
    }
    const SoloClassDetail detail = reply->model.data;
    scope.store->dispatch(soloclass::UpdateSoloClassDetailData{detail});
    // front() needs at least one entry. A room without recordings sends no playback request, and
    // the playback fields stay as they are.
    if (!detail.soloClassRoomRecordings.empty())
        scope.store->dispatch(getSoloVideoUrlApi(
            scope.widget.data(), detail.soloClassRoomRecordings.front().tpStreamId));
}

QCoro::Task<> loadSoloPlayback(ThunkScope<AppState> scope, QString tpStreamId, LoadTicket ticket)
{
    // Read when the request starts: the answer is for this room only.
    const QString roomId = scope.store->state().soloClassDetailDataAppState.roomId;
    const LoginResponseModelResult teacher = getUserDataFromStore(scope.root->state());
    const auto reply = co_await loadLatest(
        ticket, requestVideoPlayback(tpStreamId, teacher.email, teacher.mobile));
    if (!reply || !sliceIsFor(*scope.store, roomId))
        co_return;
    // The response goes in before the id, so once accestId names this recording, its response is
    // already in the slice.
    scope.store->dispatch(soloclass::UpdateSoloVideoResponse{reply->model});
    scope.store->dispatch(soloclass::UpdateSoloAccestId{tpStreamId});
}

} // namespace

Thunk<AppState> getPreviewSoloClassData(QWidget* context, QString roomId)
{
    // The ticket is taken when the thunk is built, not when it runs, so earlier room loads go
    // stale at this point.
    const LoadTicket ticket = roomLoads().next(context);
    return asyncThunk<AppState>(context,
                                {.toast = kTryAgain, .what = QStringLiteral("Solo class room")},
                                [roomId, ticket](ThunkScope<AppState> scope) {
                                    return loadRoom(std::move(scope), roomId, ticket);
                                });
}

Thunk<AppState> getSoloVideoUrlApi(QWidget* context, QString tpStreamId)
{
    // Returns before a ticket is taken, so an empty id does not displace a playback request that
    // is still under way.
    if (tpStreamId.isEmpty())
        return [](std::shared_ptr<AppStore>) { qCInfo(lcUi).noquote() << "tpstream url null"; };
    const LoadTicket ticket = soloPlaybackLoads().next(context);
    return asyncThunk<AppState>(
        context, {.toast = kTryAgain, .what = QStringLiteral("Solo class playback address")},
        [tpStreamId, ticket](ThunkScope<AppState> scope) {
            return loadSoloPlayback(std::move(scope), tpStreamId, ticket);
        });
}

} // namespace ulvo
