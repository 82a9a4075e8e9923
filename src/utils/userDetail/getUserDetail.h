#pragma once

#include "apiservices/models/login/login_response_model.h"

#include <QCoroTask>
#include <QString>

namespace ulvo {

struct AppState;

// The stored profile with its token, or the all-empty profile when nothing or an empty text
// is stored. Fails (json::ReadError, whose message never quotes the text) on a stored text that
// is not a profile; the text stays. A stored text that still holds its token (an older
// version's) is stored again, the token going into the credential store.
QCoro::Task<LoginResponseModelResult> getUserData();

// The stored profile as the file holds it, at once and without its token (only the credential
// store knows that); the all-empty profile when nothing or no profile is stored.
LoginResponseModelResult storedProfileWithoutToken();

// Lookups over the signed-in user as the root store holds it. An empty id means nobody. The
// profile is the one given (or a shared empty one), not a copy: selectors read it on every
// dispatch.
const LoginResponseModelResult& getUserDataFromStore(const LoginResponseModelResult& user);
// The token with its prefix (tokenAuthorization) when someone is signed in (even with an empty
// token), else "".
QString getUserToken(const LoginResponseModelResult& user);
// Only user_type 1 of a signed-in user is a teacher.
bool isTeacherLogin(const LoginResponseModelResult& user);

// The same over the root store's user slice, read at the moment of the call. Screens use the
// forms that take their widget (utils/userDetail/ui/getUserDetail.h).
const LoginResponseModelResult& getUserDataFromStore(const AppState& state);
QString getUserToken(const AppState& state);
bool isTeacherLogin(const AppState& state);

} // namespace ulvo
