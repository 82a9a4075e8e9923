#include "widget/popups/tokenexpire/token_expired.h"

#include "app/main_scaffold.h"
#include "app/navigator.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "pages/login/login_actions.h"
#include "pages/login/login_screen.h"
#include "redux/app_state.h"
#include "utils/localstorage.h"
#include "widget/style/ulvo_style.h"

#include <QPointer>

namespace ulvo {

namespace {

QCoro::Task<> leaveToSignIn(QPointer<QWidget> context, std::shared_ptr<AppStore> store)
{
    // First, so that nothing still running acts with the expired token meanwhile.
    if (store)
        resetSession(store);
    co_await logoutData();
    const QWidget* where = context ? context.data() : navigatorKey();
    replaceStackWithoutFrame(where, new LoginScreen);
}

} // namespace

TokenExpired::TokenExpired(QWidget* parent)
    : UndismissableDialog(QStringLiteral("Token Expired"), QSize(500, 50), parent)
{
    setObjectName(QStringLiteral("TokenExpired"));
    addParagraph(QStringLiteral("It seems that your session has expired. To continue using the "
                                "application, please log in again."),
                 style::kOutlineGrey, true);
    connect(this, &UndismissableDialog::okPressed, this, &TokenExpired::onOk);
}

void TokenExpired::onOk()
{
    if (m_leaving) // the stack is being replaced already
        return;
    m_leaving = true;
    fireAndForget(leaveToSignIn(QPointer<QWidget>(this), findStore<AppState>(this)));
}

} // namespace ulvo
