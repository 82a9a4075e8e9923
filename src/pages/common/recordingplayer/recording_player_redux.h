#pragma once

#include "apiservices/models/cards/recording_player_card_model.h"
#include "apiservices/models/recording/view_recording_response_model.h"
#include "apiservices/models/recording/view_solo_recording_response_model.h"
#include "apiservices/models/tpstream/video_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "base/store.h"

#include <QString>

namespace ulvo {

struct AppState;

// The recording pages' shared slice.
struct RecordingPlayerAppState {
    Rec<RecordVideoResponseModelData> recordedVideoData;
    Rec<RecordSoloVideoResponseModelData> soloRecordedVideoData;
    Rec<RecordingPlayerCard> selectedItem;
    QString accestId;
    bool isDeleted = false; // a solo recording is being stopped
    Rec<VideoResponseModel> videoResponse;

    bool operator==(const RecordingPlayerAppState&) const = default;
    QString toString() const;
};

namespace recordingplayer {
struct UpdateRecordVideoData {
    RecordVideoResponseModelData value;
};
struct UpdateSoloRecordVideoData {
    RecordSoloVideoResponseModelData value;
};
struct UpdateSelectedItem {
    RecordingPlayerCard value;
};
struct UpdateAccestId {
    QString value;
};
struct UpdateIsDeleted {
    bool value;
};
struct UpdateVideosResponse {
    VideoResponseModel value;
};
} // namespace recordingplayer

void recordingPlayerReducer(RecordingPlayerAppState& state, const Action& action);

// Empties the slice but for isDeleted (leaving a live room, a stopped solo recording).
Thunk<AppState> setRecordingTpStreamInitialData();

} // namespace ulvo
