#pragma once

#include "apiservices/models/login/login_response_model.h"
#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace ulvo {

class Avatar;

// The narrow window's top bar: the back arrow while a page lies below this one, the logo, and
// the avatar of the root store's profile, which opens the profile sheet.
class Mobileappbar : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit Mobileappbar(QWidget* parent = nullptr);

    Avatar* avatar() const { return m_avatar; }
    QToolButton* backButton() const { return m_back; }
    bool showsBackArrow() const;

    // Shows the profile sheet from the bottom of the window, with sign-out.
    static void _showProfileModal(QWidget* context, const LoginResponseModelResult& profile);

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void updateBackArrow();
    void back();

    QToolButton* m_back = nullptr;
    Avatar* m_avatar = nullptr;
};

// The profile sheet: "User Profile", the name and e-mail, and "Logout".
class ProfileSheet : public QWidget {
    Q_OBJECT
public:
    explicit ProfileSheet(const LoginResponseModelResult& profile, QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_name; }
    QLabel* emailLabel() const { return m_email; }
    QPushButton* logoutButton() const { return m_logout; }

private:
    QLabel* m_name = nullptr;
    QLabel* m_email = nullptr;
    QPushButton* m_logout = nullptr;
};

} // namespace ulvo
