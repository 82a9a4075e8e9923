/*
 * Reduces the actions on the solo class slice in place and leaves it as it is for an action of
 * another type. Only OpenSoloClassRoom sets roomId here; the loaders compare against it before
 * they store an answer.
 */
#include "pages/teacher/soloclassrecording/redux/soloclass_redux.h"

#include "base/text_form.h"
#include "redux/AppState.h"

#include <utility>

namespace ulvo {

QString SoloClassDetailDataAppState::toString() const
{
    return text::form("SoloClassDetailDataAppState",
                      {{"soloData", text::record("SoloClassDetail")},
                       {"accestId", accestId},
                       {"videoResponse", text::record("VideoResponseModel")},
                       {"roomId", roomId}});
}

void soloClassDetailDataReducer(SoloClassDetailDataAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<soloclass::UpdateSoloClassDetailData>()) {
        state.soloData = a->value;
    } else if (const auto* a = action.action_cast<soloclass::UpdateSoloAccestId>()) {
        state.accestId = a->value;
    } else if (const auto* a = action.action_cast<soloclass::UpdateSoloVideoResponse>()) {
        state.videoResponse = a->value;
    } else if (const auto* a = action.action_cast<soloclass::OpenSoloClassRoom>()) {
        // Starting from a default slice drops the earlier record, id and video response in one
        // step, even when the same room is opened again.
        SoloClassDetailDataAppState opened;
        opened.roomId = a->roomId;
        state = std::move(opened);
    }
}

Thunk<AppState> setSoloTpStreamInitialData()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        // soloData and roomId are left alone, so the slice still counts as this room's and later
        // answers for it are let in.
        store->dispatch(soloclass::UpdateSoloAccestId{QString()});
        store->dispatch(soloclass::UpdateSoloVideoResponse{VideoResponseModel{}});
    };
}

} // namespace ulvo
