#pragma once

#include "base/store.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail_redux.h"

class QWidget;

namespace ulvo::ratingfeedbackdetail {

// Loads the subject's topics into the page's strip (showTopicsForSubject).
Thunk<RatingFeedbackDetailAppState> initialFetchSubjectTopic(QWidget* context);

// Loads the topics of subject "1" from the legacy catalogue: HTTP 201 with `status` true lists
// them as topic cards in the answer's order; another answer empties the strip; a failed request
// or a row whose id is not a number changes nothing. No message either way. Only the page's
// latest topic load lands, and none after the page has closed.
Thunk<RatingFeedbackDetailAppState> showTopicsForSubject(QWidget* context);

// Loads the ratings of the page's current topic (the state's `selectedItem`).
Thunk<RatingFeedbackDetailAppState> initialRatingDetail(QWidget* context);

// Selects the topic at once, then loads its ratings with the user's `Authorization`: HTTP 200
// lists them in the answer's order; any other answer or a failed request shows none. No message.
// Only the page's latest ratings load lands, so the ratings shown are always the selected
// topic's.
Thunk<RatingFeedbackDetailAppState> showRatingFeedbackDetail(QWidget* context, ULVOCardModel card);

} // namespace ulvo::ratingfeedbackdetail
