#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "apiservices/models/login/login_response_model.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "redux/AppState.h"

#include <QCoroTask>
#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ulvo {

class Avatar;

// The wide window's top bar: the logo, the seven entries of the user's role and the user menu.
// It works with the stored profile, read when the bar is created (the all-empty profile until
// then); every user_type other than 0 gets the teacher entries.
class Navbar : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit Navbar(QWidget* parent = nullptr);
    ~Navbar() override;

    const LoginResponseModelResult& profile() const { return m_profile; }
    bool isProfileLoaded() const { return m_loaded; }
    bool showsTeacherEntries() const { return m_profile.user_type != 0; }

    // The entries in their order, and one by its label.
    const std::vector<QPushButton*>& entries() const { return m_entries; }
    QPushButton* entry(const QString& label) const;
    Avatar* avatar() const { return m_avatar; }
    // The route of the open user menu.
    std::optional<Navigator::RouteId> menuRoute() const;

    // Reads the stored profile into the bar and rebuilds its entries (started on creation).
    static QCoro::Task<> _loadUserData(QPointer<Navbar> self);
    // One entry: pressing it selects its label, then runs the action.
    QPushButton* _buildTextButton(const QString& label, std::function<void()> action);
    // Opens the user menu under the avatar.
    void _buildUserMenu();
    // Leaves any live room, then shows the page alone in a new frame, without a transition.
    static void _navigateToScreen(QWidget* context, QWidget* page);
    // Opens the address with the system's default handler; a refusal is only logged.
    static void _launchURL(const QString& address);

signals:
    void profileLoaded();

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void rebuildEntries();
    void render(const QString& selectedButton);
    std::shared_ptr<AppStore> rootStore() const;

    LoginResponseModelResult m_profile;
    ULVOCardModel m_card = physicsCard();
    bool m_loaded = false;
    QString m_selected = QStringLiteral("Home");
    QHBoxLayout* m_entryRow = nullptr;
    std::vector<QPushButton*> m_entries;
    Avatar* m_avatar = nullptr;
    QPointer<QWidget> m_menu;
};

// The user menu of the wide bar: "Profile" (the larger avatar and the name; only closes the
// menu) and "Logout" (signs out).
class NavbarUserMenu : public QFrame {
    Q_OBJECT
public:
    NavbarUserMenu(const LoginResponseModelResult& profile, QWidget* parent = nullptr);

    QPushButton* profileItem() const { return m_profileItem; }
    QPushButton* logoutItem() const { return m_logoutItem; }
    Avatar* avatar() const { return m_avatar; }
    QLabel* nameLabel() const { return m_name; }

    // Closes the menu's own route.
    void closeMenu();

private:
    QPushButton* m_profileItem = nullptr;
    QPushButton* m_logoutItem = nullptr;
    Avatar* m_avatar = nullptr;
    QLabel* m_name = nullptr;
};

} // namespace ulvo
