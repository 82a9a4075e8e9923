#pragma once

#include "widget/popups/rating/rating_redux.h"

#include "base/store.h"

class QWidget;

namespace ulvo {

// Sends the dialog's rating (its whole stars), topic and feedback. HTTP 200 closes the dialog
// with "Feedback created successfully"; another success status, no answer or an error status
// keep it with its values and show "Some issue, please try again"; a success whose answer does
// not read closes it without a toast. One request at a time.
Thunk<RatingAppState> rateClass(QWidget* context);

} // namespace ulvo
