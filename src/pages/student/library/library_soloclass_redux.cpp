/*
 * Prints the solo class page's state and applies its two actions, each of which replaces one field
 * in a copy of the state. The card list is replaced as a whole, so a load never adds to the cards
 * of an earlier one.
 */
#include "pages/student/library/library_soloclass_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString LibrarySoloClassReduxAppState::toString() const
{
    QStringList names;
    for (const LectureCardModel& card : allLecturesOfSoloClass)
        names << card.name;
    return text::form(
        "LibrarySoloClassReduxAppState",
        {{"selectedtopic", selectedtopic.name}, {"allLecturesOfSoloClass", text::of(names)}});
}

LibrarySoloClassReduxAppState
librarySoloClassTopicStateReducer(const LibrarySoloClassReduxAppState& state, const Action& action)
{
    // The copy is made before the action is known; an action of another type drops it and returns
    // `state` with the same values.
    auto next = state;
    if (const auto* a = action.action_cast<librarysoloclass::UpdateSelectedItem>())
        next.selectedtopic = a->value;
    else if (const auto* a = action.action_cast<librarysoloclass::UpdateLectureTopicItem>())
        next.allLecturesOfSoloClass = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo
