/*
 * Prints the delete dialog's state as text and gives its store a reducer that returns the current
 * state for any action.
 */
#include "widget/popups/assignmentDelete/delete_assignment_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString DeleteAssignmentAppState::toString() const
{
    return text::form("DeleteAssignmentAppState", {{"assignmentId", text::of(assignmentId)}});
}

DeleteAssignmentAppState deleteAssignmentStateReducer(const DeleteAssignmentAppState& state,
                                                      const Action&)
{
    return state;
}

} // namespace ulvo
