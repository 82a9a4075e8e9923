/*
 * Turns the choice of a subject card into a new page state, with a thunk that dispatches at once
 * and makes no request.
 */
#include "pages/student/assignment/mainpage/assignment_screen_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString AssignmentScreenAppState::toString() const
{
    return text::form("AssignmentScreenAppState",
                      {{"selectedItem", selectedItem.name}, {"query", query}});
}

AssignmentScreenAppState assignmentCoursesStateReducer(const AssignmentScreenAppState& state,
                                                       const Action& action)
{
    const auto* a = action.action_cast<assignmentscreen::UpdateSelectedItem>();
    if (!a)
        return state;
    // Built from the defaults and not from the old state, so a field added to the state would be
    // reset by each choice unless it is carried over here.
    AssignmentScreenAppState next;
    next.selectedItem = a->value;
    next.query = QString();
    return next;
}

Thunk<AssignmentScreenAppState> showSelectedItem(QWidget*, ULVOCardModel card)
{
    return [card = std::move(card)](std::shared_ptr<Store<AssignmentScreenAppState>> store) {
        store->dispatch(assignmentscreen::UpdateSelectedItem{card});
    };
}

} // namespace ulvo
