/*
 * Changes, prints and empties the slice that the recording pages share. The loading thunks
 * dispatch one small action per field; the reducer writes that field and leaves the others alone.
 * Live and solo records have fields of their own, while the playback response and its id serve
 * both kinds of page.
 */
#include "pages/common/recordingplayer/recording_player_redux.h"

#include "base/text_form.h"
#include "redux/AppState.h"

namespace ulvo {

QString RecordingPlayerAppState::toString() const
{
    // Records are printed by type name only; the id and the flag appear with their values.
    return text::form("RecordingPlayerAppState",
                      {{"recordedVideoData", text::record("RecordVideoResponseModelData")},
                       {"soloRecordedVideoData", text::record("RecordSoloVideoResponseModelData")},
                       {"selectedItem", text::record("RecordingPlayerCard")},
                       {"accestId", accestId},
                       {"isDeleted", text::of(isDeleted)},
                       {"videoResponse", text::record("VideoResponseModel")}});
}

void recordingPlayerReducer(RecordingPlayerAppState& state, const Action& action)
{
    namespace rp = recordingplayer;
    // action_cast gives null for another type, so the first match ends the chain and an unrelated
    // action changes nothing. A new action type needs a branch here to have an effect.
    if (const auto* a = action.action_cast<rp::UpdateRecordVideoData>())
        state.recordedVideoData = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateSoloRecordVideoData>())
        state.soloRecordedVideoData = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateSelectedItem>())
        state.selectedItem = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateAccestId>())
        state.accestId = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateIsDeleted>())
        state.isDeleted = a->value;
    else if (const auto* a = action.action_cast<rp::UpdateVideosResponse>())
        state.videoResponse = a->value;
}

Thunk<AppState> setRecordingTpStreamInitialData()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        namespace rp = recordingplayer;
        // One dispatch per field. The flag is left out because stopSoloClassLecture sets it and
        // clears it by itself.
        store->dispatch(rp::UpdateAccestId{QString()});
        store->dispatch(rp::UpdateRecordVideoData{RecordVideoResponseModelData{}});
        store->dispatch(rp::UpdateSoloRecordVideoData{RecordSoloVideoResponseModelData{}});
        store->dispatch(rp::UpdateSelectedItem{RecordingPlayerCard{}});
        store->dispatch(rp::UpdateVideosResponse{VideoResponseModel{}});
    };
}

} // namespace ulvo
