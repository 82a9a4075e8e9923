#include "widget/popups/tokenexpire/token_expired.h"

#include "app/main_scaffold.h"
#include "app/navigator.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "pages/login/login_screen.h"
#include "redux/app_state.h"
#include "utils/localstorage.h"

#include <QPointer>
#include <QPushButton>

namespace ulvo {

namespace {

// The next user must never open the exam portal as this one.
void forgetSessionState(AppStore& store)
{
    store.dispatch(examportal::UpdateToken{QString()});
    store.dispatch(examportal::UpdateName{QString()});
    store.dispatch(examportal::UpdateContact{QString()});
}

QCoro::Task<> leaveToSignIn(QPointer<QWidget> context, std::shared_ptr<AppStore> store)
{
    co_await logoutData();
    if (store)
        forgetSessionState(*store);
    const QWidget* where = context ? context.data() : navigatorKey();
    replaceStackWithoutFrame(where, new LoginScreen);
}

} // namespace

TokenExpired::TokenExpired(QWidget* parent)
    : NoticeDialog(QStringLiteral("Token Expired"), QSize(500, 50), parent)
{
    setObjectName(QStringLiteral("TokenExpired"));
    addLine(QStringLiteral("It seems that your session has expired. To continue using the "
                           "application, please log in again."),
            "grey", true);
    connect(okButton(), &QPushButton::clicked, this, &TokenExpired::onOk);
}

void TokenExpired::onOk()
{
    if (m_leaving) // the stack is being replaced already
        return;
    m_leaving = true;
    fireAndForget(leaveToSignIn(QPointer<QWidget>(this), findStore<AppState>(this)));
}

} // namespace ulvo
