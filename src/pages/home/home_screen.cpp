/*
 * Shows the home page for the user's role and runs two start-up checks behind it. The constructor
 * starts the checks without waiting: first the client version, then the stored token, each opening
 * an undismissable dialog when refused. The checks are static coroutines that hold a QPointer and
 * their own copy of the profile, so they can outlive the screen.
 */
#include "pages/home/home_screen.h"

#include "base/logging.h"
#include "base/task.h"
#include "pages/home/startup_checks.h"
#include "pages/home/student_home_screen.h"
#include "pages/home/teacher_home_screen.h"
#include "pages/login/login_actions.h"
#include "widget/popups/isVersionUpdate/version_control_popup.h"
#include "widget/popups/tokenexpire/token_expired.h"
#include "widget/popups/undismissable_dialog.h"

#include <QDebug>
#include <QVBoxLayout>

namespace ulvo {

HomeScreen::HomeScreen(LoginResponseModelResult profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(std::move(profile))
{
    setObjectName(QStringLiteral("HomeScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every role but 0 gets the teacher home here (isTeacherLogin wants exactly 1).
    if (m_profile.user_type != 0)
        m_roleHome = new TeacherHomeScreen(this);
    else
        m_roleHome = new StudentHomeScreen(this);
    layout->addWidget(m_roleHome);

    // Started last, when the role's home is already in the layout.
    fireAndForget(_initializeChecks(QPointer<HomeScreen>(this), m_profile));
}

// A refused version does not skip the token check: both dialogs can be asked for. An exception
// from the version request does skip it, because it jumps straight to the catch.
QCoro::Task<> HomeScreen::_initializeChecks(QPointer<HomeScreen> self,
                                            LoginResponseModelResult profile)
{
    try {
        co_await _checkForNewVersion(self);
        // The token is checked only after the version answer, and only for a screen still shown.
        if (screenStillShown(self))
            co_await _checkStoreToken(self, profile);
    } catch (const std::exception& e) {
        // A failed request ends the checks quietly: the user sees nothing.
        qCWarning(lcUi).noquote() << "Start-up checks stopped:" << e.what();
    }
    // The screen may have been destroyed during either wait, so the signal goes out only while it
    // lives.
    if (self)
        emit self->checksEnded();
}

QCoro::Task<> HomeScreen::_checkForNewVersion(QPointer<HomeScreen> self)
{
    const bool accepted = co_await isClientVersionAccepted();
    // Tested again after the wait, since the screen can close while the request runs; self is
    // dereferenced only once this holds.
    if (!accepted && screenStillShown(self))
        self->_showDialog(new VersionControlPopup);
}

QCoro::Task<> HomeScreen::_checkStoreToken(QPointer<HomeScreen> self,
                                           LoginResponseModelResult profile)
{
    const bool accepted = co_await isStoredTokenAccepted(profile.token);
    if (!accepted && screenStillShown(self))
        self->_showDialog(new TokenExpired(leaveExpiredSession));
}

void HomeScreen::_showDialog(UndismissableDialog* dialog)
{
    showUndismissable(this, dialog);
}

} // namespace ulvo
