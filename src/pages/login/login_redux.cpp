/*
 * Applies the login actions to their slice of the root store and gives that slice a printable
 * form.
 */
#include "pages/login/login_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString LoginAppState::toString() const
{
    // An empty password prints as empty and a set one as three asterisks whatever its length, so
    // the text shows only whether one was typed.
    return text::form("LoginAppState",
                      {{"emailId", emailId},
                       {"password", password.isEmpty() ? QString() : QStringLiteral("***")},
                       {"isPasswordVisible", text::of(isPasswordVisible)},
                       {"isLoading", text::of(isLoading)},
                       {"forgotPasswordEmailId", forgotPasswordEmailId},
                       {"isForgotPasswordLoading", text::of(isForgotPasswordLoading)}});
}

void loginStateReducer(LoginAppState& state, const Action& action)
{
    // One action changes one field. An action of another type matches no branch and leaves the
    // slice as it was, so this reducer can be given actions meant for other slices.
    if (const auto* a = action.action_cast<login::UpdateEmailId>())
        state.emailId = a->value;
    else if (const auto* a = action.action_cast<login::UpdatePassword>())
        state.password = a->value;
    else if (const auto* a = action.action_cast<login::UpdatePasswordVisibleStatus>())
        state.isPasswordVisible = a->value;
    else if (const auto* a = action.action_cast<login::UpdateIsLoading>())
        state.isLoading = a->value;
    else if (const auto* a = action.action_cast<login::UpdateForgotPassword>())
        state.forgotPasswordEmailId = a->value;
    else if (const auto* a = action.action_cast<login::UpdateIsForgotPasswordLoading>())
        state.isForgotPasswordLoading = a->value;
}

} // namespace ulvo
