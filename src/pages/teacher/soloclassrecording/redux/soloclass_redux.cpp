#include "pages/teacher/soloclassrecording/redux/soloclass_redux.h"

#include "base/text_form.h"
#include "redux/app_state.h"

namespace ulvo {

QString SoloClassDetailDataAppState::toString() const
{
    return text::form("SoloClassDetailDataAppState",
                      {{"soloData", text::record("SoloClassDetail")},
                       {"accestId", accestId},
                       {"videoResponse", text::record("VideoResponseModel")},
                       {"roomId", roomId}});
}

SoloClassDetailDataAppState soloClassDetailDataReducer(const SoloClassDetailDataAppState& state,
                                                       const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<soloclass::UpdateSoloClassDetailData>()) {
        next.soloData = a->value;
    } else if (const auto* a = action.action_cast<soloclass::UpdateSoloAccestId>()) {
        next.accestId = a->value;
    } else if (const auto* a = action.action_cast<soloclass::UpdateSoloVideoResponse>()) {
        next.videoResponse = a->value;
    } else if (const auto* a = action.action_cast<soloclass::OpenSoloClassRoom>()) {
        next = SoloClassDetailDataAppState{};
        next.roomId = a->roomId;
    } else {
        return state;
    }
    return next;
}

Thunk<AppState> setSoloTpStreamInitialData()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        store->dispatch(soloclass::UpdateSoloAccestId{QString()});
        store->dispatch(soloclass::UpdateSoloVideoResponse{VideoResponseModel{}});
    };
}

} // namespace ulvo
