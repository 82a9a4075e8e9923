#pragma once

#include "apiservices/models/tpstream/video_response_model.h"
#include "apiservices/service_reply.h"

#include <QCoroTask>
#include <QString>

namespace ulvo {

// Asks the video service for a playback address of one asset (a recording or a stream),
// watermarked with the viewer's e-mail address (fixed) and mobile number (moving). The service
// takes the institute's own video access token, never the user's. Fails like every backend call.
QCoro::Task<ServiceReply<VideoResponseModel>> requestVideoPlayback(QString assetId, QString email,
                                                                   QString mobile);

} // namespace ulvo
