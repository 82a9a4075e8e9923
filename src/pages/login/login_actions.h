#pragma once

#include "redux/AppState.h"

#include <memory>

class QWidget;

namespace ulvo {

// Signs in with the form's e-mail address and password (dispatched by the sign-in screen).
Thunk<AppState> handleLogin(QWidget* context);
// Asks the site to mail the password to the reminder form's address.
Thunk<AppState> handleForgotPassword(QWidget* context);
// Ends the session: leaves any live room, selects "Home", resets the session, removes the
// stored profile and shows the sign-in form alone.
Thunk<AppState> signOut(QWidget* context);

// What every end of a session shares (sign-out, "Token Expired"): empties every root slice that
// holds the user's data (the user and so its token, the upcoming lists, the live class's, the
// players', the exam portal's and the solo class's) and drops upcoming answers on their way. It
// leaves no room and keeps the selection.
void resetSession(const std::shared_ptr<AppStore>& store);

// The stored session is no longer valid: the session reset, the stored profile forgotten, then
// the sign-in form alone. Started at once; its end is not waited for.
void leaveExpiredSession(QWidget* context);

} // namespace ulvo
