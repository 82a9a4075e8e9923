#pragma once

#include "apiservices/models/cards/rating_feedback_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// The ratings page's own state: the topic whose ratings are shown, the strip's topics and that
// topic's ratings as the last load gave them. Cards compare by value, so an answer equal to what
// the page shows changes nothing.
struct RatingFeedbackDetailAppState {
    ULVOCardModel selectedItem;
    std::vector<ULVOCardModel> allTopic;
    std::vector<RatingFeedbackCardModal> ratingFeedbackCard;

    bool operator==(const RatingFeedbackDetailAppState&) const = default;
    QString toString() const;
};

namespace ratingfeedbackdetail {
struct UpdateSelectedItem {
    ULVOCardModel value;
};
struct UpdateAllTopic {
    std::vector<ULVOCardModel> value;
};
struct UpdateRatingFeedbackCard {
    std::vector<RatingFeedbackCardModal> value;
};
} // namespace ratingfeedbackdetail

RatingFeedbackDetailAppState
ratingFeedbackDetailStateReducer(const RatingFeedbackDetailAppState& state, const Action& action);

} // namespace ulvo
