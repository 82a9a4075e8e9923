/*
 * Applies the page's two actions to a copy of the state, each replacing one field whole and
 * leaving the other as it was.
 */
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString AssignmentTopicScreenAppState::toString() const
{
    return text::form("AssignmentTopicScreenAppState",
                      {{"selectedtopic", selectedtopic->name},
                       {"allAssignmentOfTopic",
                        text::ofRecords(allAssignmentOfTopic, "TopicAssignmentCardModel")}});
}

AssignmentTopicScreenAppState
assignmentTopicStateReducer(const AssignmentTopicScreenAppState& state, const Action& action)
{
    // The caller's state is const and stays untouched; an action of another type returns it with
    // both fields as they were.
    auto next = state;
    if (const auto* a = action.action_cast<assignmenttopic::UpdateSelectedItem>())
        next.selectedtopic = a->value;
    else if (const auto* a = action.action_cast<assignmenttopic::UpdateAssignmentItem>())
        next.allAssignmentOfTopic = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo
