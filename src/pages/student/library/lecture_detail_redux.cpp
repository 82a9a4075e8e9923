/*
 * Prints the details page's state and applies its two updates, the loaded lecture and its
 * assignments. No action here touches the selected card or the strip's list, so both keep the
 * values the store started with.
 */
#include "pages/student/library/lecture_detail_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString LectureDetailAppState::toString() const
{
    QStringList names;
    for (const LectureCardModel& card : allLectureDetailsCardModel)
        names << card.name;
    // The lecture appears by its type name alone and the strip's cards by their names, which keeps
    // the text short.
    return text::form("LectureDetailAppState",
                      {{"selectedItem", selectedItem.name},
                       {"question", text::of(question)},
                       {"lectureData", text::record("AllLecturesData")},
                       {"assignments", text::ofRecords(assignments, "LectureAssignmentCardModel")},
                       {"allLectureDetailsCardModel", text::of(names)},
                       {"query", query}});
}

LectureDetailAppState lectureDetailReducer(const LectureDetailAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<lecturedetail::UpdateLectureData>())
        next.lectureData = a->value;
    else if (const auto* a = action.action_cast<lecturedetail::UpdateAssignmentData>())
        next.assignments = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo
