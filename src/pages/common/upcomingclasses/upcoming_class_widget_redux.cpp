/*
 * Holds the reducer for the upcoming-class lists and the text form of their state.
 */
#include "pages/common/upcomingclasses/upcoming_class_widget_redux.h"

#include "base/text_form.h"

#include <utility>

namespace ulvo {

// weeklyData is printed by its type name alone, so states that differ only there read the same.
QString UpcomingWidgetAppState::toString() const
{
    constexpr const char* rec = "AllLecturesForCourseResponseModelData";
    return text::form("UpcomingWidgetAppState",
                      {{"ongoing", text::ofRecords(ongoing, rec)},
                       {"today", text::ofRecords(today, rec)},
                       {"week", text::ofRecords(week, rec)},
                       {"completed", text::ofRecords(completed, rec)},
                       {"weeklyData", text::record("UpcomingLectureCardModel")}});
}

// Building a fresh state also resets the four separate lists to empty. Any other action leaves the
// state as it was.
void upcomingWidgetReducer(UpcomingWidgetAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<upcoming::UpdateWeeklyData>()) {
        UpcomingWidgetAppState next;
        next.weeklyData = a->value;
        state = std::move(next);
    }
}

} // namespace ulvo
