#pragma once

#include "apiservices/models/soloclasses/soloclass_detail_response_model.h"
#include "apiservices/models/tpstream/video_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "base/store.h"

#include <QString>

namespace ulvo {

struct AppState;

// The solo class room last opened, and the playback address of its stream.
struct SoloClassDetailDataAppState {
    Rec<SoloClassDetail> soloData;
    QString accestId;
    Rec<VideoResponseModel> videoResponse;
    // The room the slice is for: answers about any other room are not let in, and pages of
    // other rooms show nothing of it.
    QString roomId;

    bool operator==(const SoloClassDetailDataAppState&) const = default;
    QString toString() const;
};

namespace soloclass {
struct UpdateSoloClassDetailData {
    SoloClassDetail value;
};
struct UpdateSoloAccestId {
    QString value;
};
struct UpdateSoloVideoResponse {
    VideoResponseModel value;
};
// A room page opened: the slice is emptied and now is for that room.
struct OpenSoloClassRoom {
    QString roomId;
};
} // namespace soloclass

void soloClassDetailDataReducer(SoloClassDetailDataAppState& state, const Action& action);

// Empties the playback part; the room's record stays.
Thunk<AppState> setSoloTpStreamInitialData();

} // namespace ulvo
