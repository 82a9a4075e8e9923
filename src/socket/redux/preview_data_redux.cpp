#include "socket/redux/preview_data_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString PreviewDataAppState::toString() const
{
    return text::form("PreviewDataAppState",
                      {{"previewData", text::record("LecturesDetailResponseModelData")},
                       {"previewDataFiles", text::ofRecords(previewDataFiles, "LiveClassRoomFile")}});
}

PreviewDataAppState previewDataReducer(const PreviewDataAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<previewdata::UpdatePreviewData>())
        return PreviewDataAppState{a->value, state.previewDataFiles};
    if (const auto* a = action.action_cast<previewdata::UpdatePreviewDataFiles>())
        return PreviewDataAppState{state.previewData, a->value};
    return state;
}

} // namespace ulvo
