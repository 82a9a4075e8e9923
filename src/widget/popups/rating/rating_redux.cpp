/*
 * Computes the rating dialog's next state and writes the state out as text. The stars and the
 * feedback share their errors: an edit to either one clears both messages.
 */
#include "widget/popups/rating/rating_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString RatingAppState::toString() const
{
    return text::form("RatingAppState", {{"feedbackId", text::of(feedbackId)},
                                         {"rating", QString::number(rating)},
                                         {"ratingError", ratingError},
                                         {"feedback", feedback},
                                         {"feedbackError", feedbackError},
                                         {"isLoading", text::of(isLoading)}});
}

RatingAppState ratingStateReducer(const RatingAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<rating::UpdateRating>()) {
        next.rating = a->value;
        next.ratingError.clear();
        next.feedbackError.clear();
    } else if (const auto* a = action.action_cast<rating::UpdateFeedback>()) {
        next.feedback = a->value;
        next.ratingError.clear();
        next.feedbackError.clear();
    } else if (const auto* a = action.action_cast<rating::UpdateIsLoading>()) {
        // The errors stay as they are here, so starting or ending a send does not wipe a message.
        next.isLoading = a->value;
    } else {
        // An action of another kind leaves the state unchanged.
        return state;
    }
    return next;
}

} // namespace ulvo
