#include "pages/teacher/dashboard/soloclasses/soloclasses_widget_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString SoloClassesWidgetAppState::toString() const
{
    return text::form("SoloClassesWidgetAppState",
                      {{"latestSoloClassesData",
                        text::ofRecords(latestSoloClassesData, "LatestSoloClassCardModel")}});
}

SoloClassesWidgetAppState soloClassWidgetReducer(const SoloClassesWidgetAppState& state,
                                                 const Action& action)
{
    if (const auto* a = action.action_cast<soloclasses::UpdatLatestSoloClass>()) {
        auto next = state;
        next.latestSoloClassesData = a->value;
        return next;
    }
    return state;
}

} // namespace ulvo
