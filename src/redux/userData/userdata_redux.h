#pragma once

#include "apiservices/models/login/login_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"

#include <QString>

namespace ulvo {

// The signed-in user's profile (the all-empty profile while nobody is signed in).
struct UserDataAppState {
    Rec<LoginResponseModelResult> userData;

    bool operator==(const UserDataAppState&) const = default;
    QString toString() const;
};

namespace userdata {
struct UpdateUserData {
    LoginResponseModelResult value;
};
} // namespace userdata

void userStateReducer(UserDataAppState& state, const Action& action);

} // namespace ulvo
