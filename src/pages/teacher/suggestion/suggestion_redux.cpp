#include "pages/teacher/suggestion/suggestion_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString SuggestionAppState::toString() const
{
    return text::form("SuggestionAppState", {{"page", text::of(page)},
                                             {"totalPages", text::of(totalPages)},
                                             {"data", text::ofRecords(data, "FeedbackModel")}});
}

SuggestionAppState suggestionStateReducer(const SuggestionAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<suggestion::UpdateData>())
        next.data = a->value;
    else if (const auto* a = action.action_cast<suggestion::UpdatePage>())
        next.page = a->value;
    else if (const auto* a = action.action_cast<suggestion::UpdateFeedbackData>())
        next.totalPages = a->value;
    else if (action.action_cast<suggestion::LoadNotStored>())
        ++next.unstoredLoads;
    else
        return state;
    return next;
}

} // namespace ulvo
