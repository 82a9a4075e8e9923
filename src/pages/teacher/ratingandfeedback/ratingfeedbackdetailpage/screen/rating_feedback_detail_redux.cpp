#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString RatingFeedbackDetailAppState::toString() const
{
    return text::form(
        "RatingFeedbackDetailAppState",
        {{"selectedItem", selectedItem.name},
         {"allTopic", text::ofRecords(allTopic, "ULVOCardModel")},
         {"ratingFeedbackCard", text::ofRecords(ratingFeedbackCard, "RatingFeedbackCardModal")}});
}

RatingFeedbackDetailAppState
ratingFeedbackDetailStateReducer(const RatingFeedbackDetailAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<ratingfeedbackdetail::UpdateSelectedItem>())
        next.selectedItem = a->value;
    else if (const auto* a = action.action_cast<ratingfeedbackdetail::UpdateAllTopic>())
        next.allTopic = a->value;
    else if (const auto* a = action.action_cast<ratingfeedbackdetail::UpdateRatingFeedbackCard>())
        next.ratingFeedbackCard = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo
