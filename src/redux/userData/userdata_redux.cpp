/*
 * Replaces the whole profile slice on UpdateUserData; other actions leave it untouched.
 */
#include "redux/userData/userdata_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString UserDataAppState::toString() const
{
    // Only the record's name is passed, so no profile field reaches the text.
    return text::form("UserDataAppState", {{"userData", text::record("LoginResponseModelResult")}});
}

void userStateReducer(UserDataAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<userdata::UpdateUserData>())
        state = UserDataAppState{a->value};
}

} // namespace ulvo
