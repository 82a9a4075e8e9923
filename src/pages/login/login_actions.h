#pragma once

#include "redux/app_state.h"

class QWidget;

namespace ulvo {

// Signs in with the form's e-mail address and password (dispatched by the sign-in screen).
Thunk<AppState> handleLogin(QWidget* context);
// Asks the site to mail the password to the reminder form's address.
Thunk<AppState> handleForgotPassword(QWidget* context);
// Ends the session: leaves any live room, selects "Home", forgets the exam portal's user,
// removes the stored profile and shows the sign-in form alone.
Thunk<AppState> signOut(QWidget* context);

} // namespace ulvo
