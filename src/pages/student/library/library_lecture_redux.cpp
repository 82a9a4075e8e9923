/*
 * Prints the topic page's state and applies its two updates, the chosen topic and the topic's
 * lectures. Each action replaces its own field in a copy and leaves the other alone, so setting a
 * new topic doesn't clear the lectures already held. Other actions return the state unchanged.
 */
#include "pages/student/library/library_lecture_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString LibraryLectureReduxAppState::toString() const
{
    QStringList names;
    for (const LectureCardModel& card : allLecturesOfTopic)
        names << card.name;
    return text::form("LibraryLectureReduxAppState", {{"selectedtopic", selectedtopic.name},
                                                      {"allLecturesOfTopic", text::of(names)}});
}

LibraryLectureReduxAppState
LibraryLectureTopicStateReducer(const LibraryLectureReduxAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<librarylecture::UpdateSelectedItem>())
        next.selectedtopic = a->value;
    else if (const auto* a = action.action_cast<librarylecture::UpdateLectureTopicItem>())
        next.allLecturesOfTopic = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo
