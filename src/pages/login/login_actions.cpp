#include "pages/login/login_actions.h"

#include "apiservices/models/login/device_login_request_model.h"
#include "apiservices/models/login/forgot_password_request_model.h"
#include "apiservices/remote_data_source.h"
#include "app/build_settings.h"
#include "app/main_scaffold.h"
#include "app/navigator.h"
#include "base/task.h"
#include "pages/home/home_screen.h"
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

// Where a move or a toast goes once the screen that asked may be gone.
const QWidget* contextOr(const QPointer<QWidget>& context)
{
    if (context)
        return context;
    return navigatorKey();
}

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

QCoro::Task<> signIn(std::shared_ptr<AppStore> store, QPointer<QWidget> context)
{
    const LoginAppState form = store->state().loginState;
    if (form.password.isEmpty() || form.emailId.isEmpty()) {
        showToast(contextOr(context), QStringLiteral("Please add credentials"), ToastKind::Warning);
        co_return;
    }
    store->dispatch(login::UpdateIsLoading{true});
    try {
        const DeviceLoginRequestModel request = deviceLoginRequest(form);
        RemoteDataSourceImpl api;
        auto reply = co_await api.deviceLogin(request);
        if (reply.response.statusCode == 201 && reply.model.status) {
            const LoginResponseModelResult profile = reply.model.result;
            co_await storeData(QString::fromStdString(profile.toJson().dump()));
            store->dispatch(userdata::UpdateUserData{profile});
            pushAndRemoveUntilWithoutAnimation(contextOr(context),
                                               new MainScaffold(new HomeScreen(profile)));
            showToast(contextOr(context), QStringLiteral("Logging you in !!"), ToastKind::Success);
            store->dispatch(login::UpdateEmailId{QString()});
            store->dispatch(login::UpdatePassword{QString()});
            store->dispatch(login::UpdatePasswordVisibleStatus{false});
        } else if (reply.response.statusCode == 201) {
            showToast(contextOr(context), reply.model.response_message, ToastKind::Warning);
        } else {
            showToast(contextOr(context), QStringLiteral("Invalid Credential"), ToastKind::Warning);
        }
        store->dispatch(login::UpdateIsLoading{false});
    } catch (const std::exception& e) {
        qWarning().noquote() << "Sign-in failed:" << e.what();
        store->dispatch(login::UpdateIsLoading{false});
        showToast(contextOr(context), QStringLiteral("Error logging in"), ToastKind::Error);
    }
}

QCoro::Task<> remindPassword(std::shared_ptr<AppStore> store, QPointer<QWidget> context)
{
    const QString address = store->state().loginState.forgotPasswordEmailId;
    if (address.isEmpty()) {
        showToast(contextOr(context), QStringLiteral("Please add credentials"), ToastKind::Warning);
        co_return;
    }
    store->dispatch(login::UpdateIsForgotPasswordLoading{true});
    try {
        ForgotPasswordRequestModel request;
        request.secret_key = BuildSettings::current().legacySecretKey;
        request.user_name = address;
        RemoteDataSourceImpl api;
        auto reply = co_await api.forgotPassword(request);
        if (reply.response.statusCode == 201 && reply.model.status) {
            replaceStackWithoutFrame(contextOr(context), new LoginScreen);
            showToast(contextOr(context), QStringLiteral("Password sent to your Email Id..."),
                      ToastKind::Success);
            store->dispatch(login::UpdateForgotPassword{QString()});
        } else if (reply.response.statusCode == 201) {
            showToast(contextOr(context), reply.model.response_message, ToastKind::Warning);
        } else {
            showToast(contextOr(context), QStringLiteral("Invalid Credential"), ToastKind::Warning);
        }
        store->dispatch(login::UpdateIsForgotPasswordLoading{false});
    } catch (const std::exception& e) {
        qWarning().noquote() << "Password reminder failed:" << e.what();
        store->dispatch(login::UpdateIsForgotPasswordLoading{false});
        showToast(contextOr(context), QStringLiteral("Error logging in"), ToastKind::Error);
    }
}

QCoro::Task<> endSession(std::shared_ptr<AppStore> store, QPointer<QWidget> context)
{
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    store->dispatch(setNavbardefaultbutton());
    // The exam portal must never open with a signed-out user's token, name or number.
    store->dispatch(examportal::UpdateToken{QString()});
    store->dispatch(examportal::UpdateName{QString()});
    store->dispatch(examportal::UpdateContact{QString()});
    co_await logoutData();
    replaceStackWithoutFrame(contextOr(context), new LoginScreen);
}

} // namespace

Thunk<AppState> signOut(QWidget* context)
{
    QPointer<QWidget> guard(context);
    return [guard](std::shared_ptr<AppStore> store) { fireAndForget(endSession(store, guard)); };
}

Thunk<AppState> handleLogin(QWidget* context)
{
    QPointer<QWidget> guard(context);
    return [guard](std::shared_ptr<AppStore> store) { fireAndForget(signIn(store, guard)); };
}

Thunk<AppState> handleForgotPassword(QWidget* context)
{
    QPointer<QWidget> guard(context);
    return
        [guard](std::shared_ptr<AppStore> store) { fireAndForget(remindPassword(store, guard)); };
}

} // namespace ulvo
