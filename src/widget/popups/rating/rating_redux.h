#pragma once

#include "base/action.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The rating dialog's own state: the topic rated, the stars chosen and the feedback typed.
struct RatingAppState {
    std::int64_t feedbackId = 0;
    double rating = 0;
    QString ratingError;
    QString feedback;
    QString feedbackError;
    // A rating is being sent: "Send" spins and takes no press.
    bool isLoading = false;

    bool operator==(const RatingAppState&) const = default;
    QString toString() const;
};

namespace rating {
struct UpdateRating {
    double value;
};
struct UpdateFeedback {
    QString value;
};
struct UpdateIsLoading {
    bool value;
};
} // namespace rating

RatingAppState ratingStateReducer(const RatingAppState& state, const Action& action);

} // namespace ulvo
