#include "pages/login/login_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString LoginAppState::toString() const
{
    return text::form("LoginAppState",
                      {{"emailId", emailId},
                       {"password", password.isEmpty() ? QString() : QStringLiteral("***")},
                       {"isPasswordVisible", text::of(isPasswordVisible)},
                       {"isLoading", text::of(isLoading)},
                       {"forgotPasswordEmailId", forgotPasswordEmailId},
                       {"isForgotPasswordLoading", text::of(isForgotPasswordLoading)}});
}

LoginAppState loginStateReducer(const LoginAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<login::UpdateEmailId>())
        next.emailId = a->value;
    else if (const auto* a = action.action_cast<login::UpdatePassword>())
        next.password = a->value;
    else if (const auto* a = action.action_cast<login::UpdatePasswordVisibleStatus>())
        next.isPasswordVisible = a->value;
    else if (const auto* a = action.action_cast<login::UpdateIsLoading>())
        next.isLoading = a->value;
    else if (const auto* a = action.action_cast<login::UpdateForgotPassword>())
        next.forgotPasswordEmailId = a->value;
    else if (const auto* a = action.action_cast<login::UpdateIsForgotPasswordLoading>())
        next.isForgotPasswordLoading = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo
