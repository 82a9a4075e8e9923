#pragma once

#include "apiservices/models/tpstream/video_response_model.h"
#include "base/action.h"
#include "base/load_latest.h"
#include "base/record_identity.h"
#include "base/store.h"

#include <QString>

namespace ulvo {

// The live video of the attended class: the status the server reports and the playback answer.
struct TPStreamAppState {
    QString streamStatusChangeTo = QStringLiteral("Not Started");
    // The server has reported the status since the last class was left: until then the status
    // above is the default or the last class's, not this class's.
    bool statusReported = false;
    QString accestId;
    Rec<VideoResponseModel> videoResponse;

    bool operator==(const TPStreamAppState&) const = default;
    QString toString() const;
};

namespace tpstream {
struct UpdateStreamStatusChangeTo {
    QString value;
};
// The class was left: the next class's status is not known until the server reports it.
struct ForgetStatusReport {};
struct UpdateAccestId {
    QString value;
};
struct UpdateVideoResponse {
    VideoResponseModel value;
};
} // namespace tpstream

void tpStreamStateReducer(TPStreamAppState& state, const Action& action);

struct AppState;

// The stream status the server reported.
Thunk<AppState> getStatus(QString msg);
// Drops the playback answer after a class, and any answer still on its way; the last reported
// status stays.
Thunk<AppState> setTpStreamInitialData();

// The playback requests of the live video: only the latest may land, and none that was sent
// before the live video was last reset (the class was left).
LoadGeneration& playbackLoads();

} // namespace ulvo
