#include "pages/teacher/dashboard/ratingandfeedback/rating_and_feedback_widget_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString RatingFeedbackWidgetAppState::toString() const
{
    return text::form(
        "RatingFeedbackWidgetAppState",
        {{"latestCompletedClassData",
          text::ofRecords(latestCompletedClassData, "LatestCompletedClassCardModel")}});
}

RatingFeedbackWidgetAppState ratingFeedbackWidgetReducer(const RatingFeedbackWidgetAppState& state,
                                                         const Action& action)
{
    if (const auto* a = action.action_cast<ratingfeedback::UpdatLatestCompletedClass>()) {
        auto next = state;
        next.latestCompletedClassData = a->value;
        return next;
    }
    return state;
}

} // namespace ulvo
