/*
 * Gives the panel's state its printable form and its single transition. The reducer copies the old
 * state and replaces the whole row list, never merging; an action of another type returns the
 * state as it was.
 */
#include "pages/student/dashboard/assignment/assignment_widget_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString AssignmentWidgetAppState::toString() const
{
    return text::form("AssignmentWidgetAppState",
                      {{"allRecentAssignment",
                        text::ofRecords(allRecentAssignment, "LatestAssignmentCardModel")}});
}

AssignmentWidgetAppState assignmentWidgetReducer(const AssignmentWidgetAppState& state,
                                                 const Action& action)
{
    if (const auto* a = action.action_cast<assignmentwidget::UpdateAllRecentAssignment>()) {
        auto next = state;
        next.allRecentAssignment = a->value;
        return next;
    }
    return state;
}

} // namespace ulvo
