#pragma once

#include "apiservices/models/login/login_response_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

namespace ulvo {

class UndismissableDialog;

// The first page of a signed-in user, always inside MainScaffold. On creation it checks the
// client version and then the stored token, without waiting for either; it shows the student
// home for user_type 0 and the teacher home for any other value.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(LoginResponseModelResult profile, QWidget* parent = nullptr);

    const LoginResponseModelResult& profile() const { return m_profile; }
    // The StudentHomeScreen or TeacherHomeScreen shown.
    QWidget* roleHome() const { return m_roleHome; }

signals:
    // The start-up checks have ended: answered, failed, or dropped for a closed screen.
    void checksEnded();

private:
    // Coroutines reach the screen only through the checked pointer: it may close meanwhile.
    static QCoro::Task<> _initializeChecks(QPointer<HomeScreen> self,
                                           LoginResponseModelResult profile);
    static QCoro::Task<> _checkForNewVersion(QPointer<HomeScreen> self);
    static QCoro::Task<> _checkStoreToken(QPointer<HomeScreen> self,
                                          LoginResponseModelResult profile);
    void _showDialog(UndismissableDialog* dialog);

    LoginResponseModelResult m_profile;
    QWidget* m_roleHome = nullptr;
};

} // namespace ulvo
