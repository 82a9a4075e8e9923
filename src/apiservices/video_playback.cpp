/*
 * Joins the watermark request and the institute's token into one playback call on a short-lived
 * facade.
 */
#include "apiservices/video_playback.h"

#include "apiservices/models/tpstream/video_request_model.h"
#include "apiservices/remote_data_source.h"
#include "apiservices/token_authorization.h"
#include "base/build_settings.h"

namespace ulvo {

QCoro::Task<ServiceReply<VideoResponseModel>> requestVideoPlayback(QString assetId, QString email,
                                                                   QString mobile)
{
    VideoRequestModel request = VideoRequestModel::withWatermarks(email, mobile);
    const QString authorization = tokenAuthorization(BuildSettings::current().videoAccessToken);
    // A local of the coroutine, so it stays alive across the co_await and goes once the reply or
    // the error is in.
    RemoteDataSourceImpl remote;
    co_return co_await remote.getVideoPlayUrl(std::move(assetId), std::move(request),
                                              authorization);
}

} // namespace ulvo
