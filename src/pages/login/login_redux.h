#pragma once

#include "base/action.h"

#include <QString>

namespace ulvo {

// The sign-in and reminder forms' slice of the root store.
struct LoginAppState {
    QString emailId;
    QString password;
    bool isPasswordVisible = false;
    bool isLoading = false;
    QString forgotPasswordEmailId;
    bool isForgotPasswordLoading = false;

    bool operator==(const LoginAppState&) const = default;
    // Names every field; never the password's value.
    QString toString() const;
};

namespace login {
struct UpdateEmailId {
    QString value;
};
struct UpdatePassword {
    QString value;
};
struct UpdatePasswordVisibleStatus {
    bool value;
};
struct UpdateIsLoading {
    bool value;
};
struct UpdateForgotPassword {
    QString value;
};
struct UpdateIsForgotPasswordLoading {
    bool value;
};
} // namespace login

void loginStateReducer(LoginAppState& state, const Action& action);

} // namespace ulvo
