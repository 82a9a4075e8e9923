/*
 * Signs the user in, sends password reminders and ends sessions, keeping the store, the local
 * storage and the page stack in step. The form actions are thunks: they read the login slice, send
 * one request and either move to another page or show a toast. Sign-out and an expired token both
 * clear the session through resetSession before waiting on logoutData, and only then open the
 * login page.
 */
#include "pages/login/login_actions.h"

#include "apiservices/models/login/device_login_request_model.h"
#include "apiservices/models/login/forgot_password_request_model.h"
#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/task.h"
#include "base/ui/async_thunk.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/common/upcomingclasses/ui/upcoming_class_thunks.h"
#include "pages/login/login_screen.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "socket/mainsocket.h"
#include "utils/localstorage.h"
#include "utils/ui/toaster.h"

#include <QPointer>
#include <QUuid>

namespace ulvo {

namespace {

// Combines the typed credentials with fixed device values. Only the two identifiers vary by
// machine or call: device_id falls back to "Unknown" when the platform gives no GUID, and
// device_uuid is new for every attempt, so it cannot be used to recognise a device.
DeviceLoginRequestModel deviceLoginRequest(const LoginAppState& form)
{
    QString guid = platform<DeviceInfo>().systemGuid();
    if (guid.isEmpty())
        guid = QStringLiteral("Unknown");
    DeviceLoginRequestModel request;
    request.secret_key = BuildSettings::current().legacySecretKey;
    request.email = form.emailId;
    request.password = form.password;
    request.device_os = QStringLiteral("macos");
    request.device_width = QStringLiteral("136");
    request.device_height = QStringLiteral("768");
    request.device_manufacturer = QStringLiteral("Apple");
    request.device_id = guid;
    request.device_uuid = QUuid::createUuid().toString(QUuid::WithoutBraces); // random, v4
    return request;
}

// Given as the toast for both sign-in and password reminder.
const QString kErrorLoggingIn = QStringLiteral("Error logging in");

QCoro::Task<> signIn(ThunkScope<AppState> scope)
{
    const auto& store = scope.store;
    // Copied, so the request uses the values as they were at the press, whatever is typed while it
    // runs.
    const LoginAppState form = store->state().loginState;
    // Returns before the loading flag is set, so there is nothing to clear here.
    if (form.password.isEmpty() || form.emailId.isEmpty()) {
        showToast(scope.widget, QStringLiteral("Please add credentials"), ToastKind::Warning);
        co_return;
    }
    store->dispatch(login::UpdateIsLoading{true});
    const DeviceLoginRequestModel request = deviceLoginRequest(form);
    RemoteDataSourceImpl api;
    auto reply = co_await api.deviceLogin(request);
    // Only code 201 carries a usable verdict: with a true status the user is signed in, with a
    // false one the backend's own message is shown. Another code, even 200, gives "Invalid
    // Credential".
    if (reply.response.statusCode == 201 && reply.model.status) {
        const LoginResponseModelResult profile = reply.model.result;
        // The profile is stored and put in the store before goHome, so the home page is created
        // with the user's data already in place. If storing throws, the user stays on the login
        // page.
        co_await storeData(QString::fromStdString(profile.toJson().dump()));
        store->dispatch(userdata::UpdateUserData{profile});
        goHome(scope.widget, profile);
        showToast(scope.widget, QStringLiteral("Logging you in !!"), ToastKind::Success);
        // The credentials leave the store only after success; a refused attempt keeps them for
        // correction.
        store->dispatch(login::UpdateEmailId{QString()});
        store->dispatch(login::UpdatePassword{QString()});
        store->dispatch(login::UpdatePasswordVisibleStatus{false});
    } else if (reply.response.statusCode == 201) {
        showToast(scope.widget, reply.model.response_message, ToastKind::Warning);
    } else {
        showToast(scope.widget, QStringLiteral("Invalid Credential"), ToastKind::Warning);
    }
    // Reached by both refusals and success, but not when an await throws; handleLogin passes the
    // same action as clearLoading for that case.
    store->dispatch(login::UpdateIsLoading{false});
}

// Follows signIn step by step but stores no user data: success only returns to a new login page
// and says that the password was sent.
QCoro::Task<> remindPassword(ThunkScope<AppState> scope)
{
    const auto& store = scope.store;
    const QString address = store->state().loginState.forgotPasswordEmailId;
    if (address.isEmpty()) {
        showToast(scope.widget, QStringLiteral("Please add credentials"), ToastKind::Warning);
        co_return;
    }
    store->dispatch(login::UpdateIsForgotPasswordLoading{true});
    ForgotPasswordRequestModel request;
    request.secret_key = BuildSettings::current().legacySecretKey;
    request.user_name = address;
    RemoteDataSourceImpl api;
    auto reply = co_await api.forgotPassword(request);
    if (reply.response.statusCode == 201 && reply.model.status) {
        replaceStackWithoutFrame(scope.widget, new LoginScreen);
        showToast(scope.widget, QStringLiteral("Password sent to your Email Id..."),
                  ToastKind::Success);
        store->dispatch(login::UpdateForgotPassword{QString()});
    } else if (reply.response.statusCode == 201) {
        showToast(scope.widget, reply.model.response_message, ToastKind::Warning);
    } else {
        showToast(scope.widget, QStringLiteral("Invalid Credential"), ToastKind::Warning);
    }
    store->dispatch(login::UpdateIsForgotPasswordLoading{false});
}

// Takes the store and the guarded widget by value, since the coroutine goes on after its caller
// returns. The room is left while the slices still hold the session; they are cleared before the
// wait, so nothing reads the old user during it.
QCoro::Task<> endSession(std::shared_ptr<AppStore> store, QPointer<QWidget> context)
{
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    store->dispatch(setNavbardefaultbutton());
    resetSession(store);
    co_await logoutData();
    replaceStackWithoutFrame(context, new LoginScreen);
}

} // namespace

// Neither navigates nor calls logoutData: both callers do that next, in this order.
void resetSession(const std::shared_ptr<AppStore>& store)
{
    // No running thunk may act for the signed-out user: the token goes with the user slice, and
    // the exam portal must never open with that user's token, name or number. Nothing that user
    // loaded may show to the next one: the slices go empty, and an upcoming answer still on its
    // way is dropped.
    upcomingLoads().next();
    store->dispatch(session::ClearUserData{});
}

void leaveExpiredSession(QWidget* context)
{
    // The lambda captures nothing on purpose: the closure is destroyed when this function returns,
    // while the coroutine may still be waiting. Parameters are kept in the coroutine's own frame.
    auto leave = [](QPointer<QWidget> where, std::shared_ptr<AppStore> store) -> QCoro::Task<> {
        // First, so that nothing still running acts with the expired token meanwhile.
        if (store)
            resetSession(store);
        co_await logoutData();
        // The context may be gone after the wait, so the navigator's key serves as the starting
        // point instead.
        replaceStackWithoutFrame(where ? where.data() : navigatorKey(), new LoginScreen);
    };
    fireAndForget(leave(QPointer<QWidget>(context), findStore<AppState>(context)));
}

// Sets neither a toast nor a loading action: sign-out has no form to release.
Thunk<AppState> signOut(QWidget* context)
{
    return asyncThunk<AppState>(
        context, {.what = QStringLiteral("Sign-out")},
        [](ThunkScope<AppState> scope) { return endSession(scope.store, scope.widget); });
}

Thunk<AppState> handleLogin(QWidget* context)
{
    return asyncThunk<AppState>(context,
                                {.toast = kErrorLoggingIn,
                                 .clearLoading = login::UpdateIsLoading{false},
                                 .what = QStringLiteral("Sign-in")},
                                signIn);
}

// Clears its own loading flag, not the one of sign-in, so the two forms do not release each other.
Thunk<AppState> handleForgotPassword(QWidget* context)
{
    return asyncThunk<AppState>(context,
                                {.toast = kErrorLoggingIn,
                                 .clearLoading = login::UpdateIsForgotPasswordLoading{false},
                                 .what = QStringLiteral("Password reminder")},
                                remindPassword);
}

} // namespace ulvo
