#include "redux/userData/userdata_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString UserDataAppState::toString() const
{
    return text::form("UserDataAppState", {{"userData", text::record("LoginResponseModelResult")}});
}

UserDataAppState userStateReducer(UserDataAppState state, const Action& action)
{
    if (const auto* a = action.action_cast<userdata::UpdateUserData>())
        return UserDataAppState{a->value};
    return state;
}

} // namespace ulvo
