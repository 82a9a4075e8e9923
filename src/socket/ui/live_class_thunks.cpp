#include "socket/ui/live_class_thunks.h"

#include "apiservices/remote_data_source.h"
#include "app/build_settings.h"
#include "base/task.h"
#include "socket/mainsocket.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"

#include <QDebug>
#include <QPointer>

#include <optional>

namespace ulvo {

namespace {

const QString kSomeIssue = QStringLiteral("Some issue, please try again");

QCoro::Task<> loadPreview(std::shared_ptr<AppStore> store, QPointer<QWidget> context,
                          QString roomId)
{
    const LoginResponseModelResult user =
        getUserDataFromStore(store->state().userDataAppState.userData);
    const QString token = user.token;
    std::optional<ServiceReply<LiveClassPreviewResponseModel>> reply;
    try {
        RemoteDataSourceImpl remote;
        reply = co_await remote.getRoomPreviewData(roomId, QStringLiteral("Token ") + token);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Class preview failed:" << e.what();
        showToast(context.data(), kSomeIssue, ToastKind::Error);
        co_return;
    }
    if (reply->response.statusCode != 200) {
        showToast(context.data(), kSomeIssue, ToastKind::Warning);
        co_return;
    }
    const LecturesDetailResponseModelData record = reply->model.data;
    store->dispatch(previewdata::UpdatePreviewData{record});
    store->dispatch(previewdata::UpdatePreviewDataFiles{record.liveClassRoomFiles});
    initializeSocketConnections(store, roomId, token);
}

QCoro::Task<> loadVideoUrl(std::shared_ptr<AppStore> store, QPointer<QWidget> context)
{
    const LoginResponseModelResult user =
        getUserDataFromStore(store->state().userDataAppState.userData);
    const auto recordings = store->state().previewDataAppState.previewData.liveClassRoomRecordings;
    if (recordings.empty()) {
        qInfo().noquote() << "tpreviewData null";
        co_return;
    }
    const QString assetId = recordings.front().tpStreamId;
    if (assetId.isEmpty()) {
        qInfo().noquote() << "tpstream url null";
        co_return;
    }
    VideoRequestModel request = VideoRequestModel::withWatermarks(user.email, user.mobile);
    std::optional<ServiceReply<VideoResponseModel>> reply;
    try {
        RemoteDataSourceImpl remote;
        const QString authorization =
            QStringLiteral("Token ") + BuildSettings::current().videoAccessToken;
        reply = co_await remote.getVideoPlayUrl(assetId, std::move(request), authorization);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Playback address failed:" << e.what();
        showToast(context.data(), kSomeIssue, ToastKind::Error);
        co_return;
    }
    store->dispatch(tpstream::UpdateVideoResponse{reply->model});
    store->dispatch(tpstream::UpdateAccestId{assetId});
}

} // namespace

Thunk<AppState> getPreviewClassData(QWidget* context, QString roomId)
{
    QPointer<QWidget> ctx(context);
    return [ctx, roomId](std::shared_ptr<AppStore> store) {
        fireAndForget(loadPreview(std::move(store), ctx, roomId));
    };
}

Thunk<AppState> getVideoUrlApi(QWidget* context)
{
    QPointer<QWidget> ctx(context);
    return [ctx](std::shared_ptr<AppStore> store) {
        fireAndForget(loadVideoUrl(std::move(store), ctx));
    };
}

} // namespace ulvo
