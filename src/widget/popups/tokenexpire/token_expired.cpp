/*
 * Fills the undismissable base with the session-expired text and passes "Ok" on to the callback at
 * most once.
 */
#include "widget/popups/tokenexpire/token_expired.h"

#include "widget/style/ulvo_style.h"

namespace ulvo {

TokenExpired::TokenExpired(std::function<void(QWidget* context)> onOk, QWidget* parent)
    : UndismissableDialog(QStringLiteral("Token Expired"), QSize(500, 50), parent)
    , m_onOk(std::move(onOk))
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
    // Set before the callback runs, so a second press arriving while it works returns at the check
    // above.
    m_leaving = true;
    if (m_onOk)
        m_onOk(this);
}

} // namespace ulvo
