#pragma once

#include "apiservices/models/cards/latest_completed_class_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// The rating card's own store: the latest completed classes, in the backend's order.
struct RatingFeedbackWidgetAppState {
    std::vector<LatestCompletedClassCardModel> latestCompletedClassData;

    bool operator==(const RatingFeedbackWidgetAppState&) const = default;
    QString toString() const;
};

namespace ratingfeedback {
struct UpdatLatestCompletedClass {
    std::vector<LatestCompletedClassCardModel> value;
};
} // namespace ratingfeedback

RatingFeedbackWidgetAppState ratingFeedbackWidgetReducer(const RatingFeedbackWidgetAppState& state,
                                                         const Action& action);

} // namespace ulvo
