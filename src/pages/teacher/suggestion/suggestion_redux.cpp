/*
 * Holds the pure step from one suggestions state to the next: the reducer copies the state,
 * changes the one field that the action concerns and returns the copy. An answer arrives as
 * several actions, so the states between them mix old and new fields. toString leaves out
 * unstoredLoads, so two states that differ only there print alike.
 */
#include "pages/teacher/suggestion/suggestion_redux.h"

#include "base/text_form.h"

#include <vector>

namespace ulvo {

QString SuggestionAppState::toString() const
{
    QStringList deletingIds;
    for (const std::int64_t id : deleting)
        deletingIds << QString::number(id);
    return text::form("SuggestionAppState", {{"page", text::of(page)},
                                             {"totalPages", text::of(totalPages)},
                                             {"data", text::ofRecords(data, "FeedbackModel")},
                                             {"deleting", text::of(deletingIds)}});
}

SuggestionAppState suggestionStateReducer(const SuggestionAppState& state, const Action& action)
{
    // DeleteStarted appends without looking for the id, while DeleteEnded erases every equal one:
    // 4, 7, 4 without 4 leaves 7.
    auto next = state;
    if (const auto* a = action.action_cast<suggestion::UpdateData>())
        next.data = a->value;
    else if (const auto* a = action.action_cast<suggestion::UpdatePage>())
        next.page = a->value;
    else if (const auto* a = action.action_cast<suggestion::UpdateFeedbackData>())
        next.totalPages = a->value;
    else if (action.action_cast<suggestion::LoadNotStored>())
        ++next.unstoredLoads;
    else if (const auto* a = action.action_cast<suggestion::DeleteStarted>())
        next.deleting.push_back(a->id);
    else if (const auto* a = action.action_cast<suggestion::DeleteEnded>())
        std::erase(next.deleting, a->id);
    else
        return state;
    return next;
}

} // namespace ulvo
