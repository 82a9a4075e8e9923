/*
 * Prints the solo class details state and applies its one action, which stores a loaded class.
 */
#include "pages/student/library/solo_class_details_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString SoloDetailAppState::toString() const
{
    return text::form("SoloDetailAppState",
                      {{"selectedItem", text::record("LectureCardModel")},
                       {"sololectureData", text::record("SoloClassDetail")},
                       {"allSoloLecture", text::ofRecords(allSoloLecture, "LectureCardModel")},
                       {"query", query}});
}

SoloDetailAppState soloDetailReducer(const SoloDetailAppState& state, const Action& action)
{
    // Only the loaded class changes here. The opening card and the list keep what the page was
    // opened with, so a reload can read the id from the state again.
    if (const auto* a = action.action_cast<solodetail::UpdateSololectureData>()) {
        auto next = state;
        next.sololectureData = a->value;
        return next;
    }
    return state;
}

} // namespace ulvo
