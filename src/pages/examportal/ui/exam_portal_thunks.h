#pragma once

#include "redux/AppState.h"

class QWidget;

namespace ulvo {

// Asks the backend for the signed-in user's exam token and stores it in the exam portal's slice
// with the user's name and mobile number. A failure shows "Some issue, please try again" and
// leaves the slice as it was; an answer for a user who has signed out since is dropped.
Thunk<AppState> getExamTokenApi(QWidget* context);

} // namespace ulvo
