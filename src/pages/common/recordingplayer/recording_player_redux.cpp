#include "pages/common/recordingplayer/recording_player_redux.h"

#include "base/text_form.h"
#include "redux/app_state.h"

namespace ulvo {

QString RecordingPlayerAppState::toString() const
{
    return text::form("RecordingPlayerAppState",
                      {{"recordedVideoData", text::record("RecordVideoResponseModelData")},
                       {"soloRecordedVideoData", text::record("RecordSoloVideoResponseModelData")},
                       {"selectedItem", text::record("RecordingPlayerCard")},
                       {"accestId", accestId},
                       {"isDeleted", text::of(isDeleted)},
                       {"videoResponse", text::record("VideoResponseModel")}});
}

RecordingPlayerAppState recordingPlayerReducer(const RecordingPlayerAppState& state,
                                               const Action& action)
{
    namespace rp = recordingplayer;
    auto next = state;
    if (const auto* a = action.action_cast<rp::UpdateRecordVideoData>())
        next.recordedVideoData = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateSoloRecordVideoData>())
        next.soloRecordedVideoData = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateSelectedItem>())
        next.selectedItem = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateAccestId>())
        next.accestId = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateIsDeleted>())
        next.isDeleted = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateVideosResponse>())
        next.videoResponse = a->value;
    else
        return state;
    return next;
}

Thunk<AppState> setRecordingTpStreamInitialData()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        namespace rp = recordingplayer;
        store->dispatch(rp::UpdateAccestId{QString()});
        store->dispatch(rp::UpdateRecordVideoData{RecordVideoResponseModelData{}});
        store->dispatch(rp::UpdateSoloRecordVideoData{RecordSoloVideoResponseModelData{}});
        store->dispatch(rp::UpdateSelectedItem{RecordingPlayerCard{}});
        store->dispatch(rp::UpdateVideosResponse{VideoResponseModel{}});
    };
}

} // namespace ulvo
