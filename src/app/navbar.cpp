/*
 * Builds the wide window's top bar and its drop-down user menu. The entries come from the
 * destination table for the profile's role, and each button first records its label in the root
 * store, then runs its own action. The highlight never follows the click directly: the store's
 * selectedButton comes back through attach() into render(), which compares it with each button's
 * label. The constructor fills the bar from the stored profile without its token, and a coroutine
 * brings the full profile afterwards, so the code has to cope with a bar that is destroyed or
 * changes role in between. The menu is a separate widget shown by the navigator and watched
 * through a guarded pointer.
 */
#include "app/navbar.h"

#include "app/destinations.h"
#include "base/build_settings.h"
#include "base/logging.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "navigation/page_moves.h"
#include "pages/login/login_actions.h"
#include "platform/platform.h"
#include "platform/url_launcher.h"
#include "socket/mainsocket.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/navbar/avatar.h"
#include "widget/popups/studentSuggestion/student_suggestion.h"
#include "widget/style/shared_icon.h"
#include "widget/style/tinted_icon.h"
#include "widget/style/ulvo_style.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ulvo {

namespace {

constexpr int kBarHeight = 56;

// Plain text buttons: no background, ripple or hover colour; a focus mark for the keyboard.
const QString kEntryStyle = QStringLiteral(
    "QPushButton { border: none; background: transparent; color: black; padding: 0px 16px; }"
    "QPushButton:focus { background: rgba(0, 0, 0, 20); border-radius: 4px; }");

const QString kMenuItemStyle =
    QStringLiteral("QPushButton { border: none; background: white; padding: 0px; }"
                   "QPushButton:hover, QPushButton:focus { background: rgb(240, 240, 240); }");

// Plain text is forced because a QLabel otherwise detects markup by itself: a user name such as
// "<b>Ann</b>" must appear as typed. The label lets mouse events through, so the button it lies on
// gets the hover and the click.
QLabel* navbarLabel(const QString& text, int pixelSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

Navbar::Navbar(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("Navbar"));
    // A QWidget subclass paints its style sheet background only with this attribute. The "#Navbar"
    // selector keeps the colour on the bar itself, so the child widgets don't inherit the rule.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#Navbar { background: #E8F2F9; }"));
    setFixedHeight(kBarHeight);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(0);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("NavbarLogo"));
    logo->setPixmap(
        style::sharedIcon(QStringLiteral(":/images/ulvologo.svg")).pixmap(QSize(34, 34)));
    row->addWidget(logo);
    row->addStretch(1);
    // The entries have a nested row of their own, so a rebuild can empty and refill it without
    // touching the logo, the stretch or the avatar.
    m_entryRow = new QHBoxLayout;
    m_entryRow->setSpacing(0);
    row->addLayout(m_entryRow);
    row->addSpacing(8);
    m_avatar = new Avatar(20, this);
    m_avatar->setAccessibleDescription(QStringLiteral("User menu"));
    row->addWidget(m_avatar);
    connect(m_avatar, &QAbstractButton::clicked, this, &Navbar::_buildUserMenu);

    // The role and letter from the stored text at once, so the first frame shows the user's own
    // entries; the full profile (with its token) follows from the credential store.
    m_profile = storedProfileWithoutToken();
    m_avatar->setName(m_profile.name);
    rebuildEntries();
    fireAndForget(_loadUserData(QPointer<Navbar>(this)));
}

// The menu was created without this bar as its parent, so Qt would not delete it along with the
// bar. The widget holding the menu is deleted, which takes the menu with it, and deleteLater()
// postpones that until control is back in the event loop.
Navbar::~Navbar()
{
    // The menu hangs from this bar: when the frame swaps its bars, the menu goes with it.
    if (m_menu && m_menu->parentWidget())
        m_menu->parentWidget()->deleteLater();
}

// Static and given a QPointer because the bar may be destroyed while the coroutine is suspended; a
// member coroutine would resume on a dangling this. Nothing of the bar may be touched between
// co_await and the check of self.
QCoro::Task<> Navbar::_loadUserData(QPointer<Navbar> self)
{
    LoginResponseModelResult profile;
    try {
        profile = co_await getUserData();
    } catch (const std::exception& e) {
        // On a failure the bar goes on with the profile set in the constructor, m_loaded stays
        // false and profileLoaded is not emitted.
        qCWarning(lcUi).noquote() << "Navigation bar keeps the empty profile:" << e.what();
        co_return;
    }
    if (!self)
        co_return;
    // Must be worked out before m_profile is replaced, since showsTeacherEntries() reads the old
    // one. A change of user_type from 1 to 2 keeps the buttons, because both are non-zero; from 0
    // to 2 it rebuilds them. Kept buttons still use the new profile, as their actions read
    // m_profile when pressed.
    const bool sameRole = self->showsTeacherEntries() == (profile.user_type != 0);
    self->m_profile = std::move(profile);
    self->m_loaded = true;
    if (!sameRole)
        self->rebuildEntries();
    self->m_avatar->setName(self->m_profile.name);
    emit self->profileLoaded();
}

void Navbar::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this,
        [](const AppState& state) -> const auto& { return state.navbarAppState.selectedButton; },
        [this](const QString& selected) { render(selected); });
}

std::shared_ptr<AppStore> Navbar::rootStore() const
{
    return findStore<AppState>(this);
}

// Replaces all buttons with those of the current role, then restores the highlight, which new
// buttons lack. _buildTextButton() only appends to m_entries; the loop after the table puts the
// buttons into the row in that order.
void Navbar::rebuildEntries()
{
    for (QPushButton* b : m_entries) {
        m_entryRow->removeWidget(b);
        // deleteLater() frees the button only later, so it is hidden now; otherwise it would
        // remain visible outside the layout, next to its replacement.
        b->hide();
        b->deleteLater();
    }
    m_entries.clear();

    for (const Destination& d : destinations(showsTeacherEntries())) {
        switch (d.kind) {
        case DestinationKind::Page:
            // The bar's profile and card at the press: the ones read last.
            _buildTextButton(d.label, [this, make = d.page] {
                // The page is made while the argument is evaluated, so it exists before
                // _navigateToScreen() leaves the live room.
                _navigateToScreen(this, make(m_profile, m_card));
            });
            break;
        case DestinationKind::Suggestion:
            // Over the current page: the live class stays and the stack is unchanged.
            _buildTextButton(d.label, [this] {
                if (Navigator* nav = Navigator::of(this))
                    nav->showDialog(StudentSuggestion::getScreen());
            });
            break;
        case DestinationKind::Site:
            _buildTextButton(d.label, [] { _launchURL(BuildSettings::current().siteUrl); });
            break;
        }
    }
    for (QPushButton* b : m_entries)
        m_entryRow->addWidget(b);
    // The store's selection wins over the bar's own. Where no store is found, m_selected keeps its
    // last value, at first "Home".
    if (auto store = rootStore())
        m_selected = store->state().navbarAppState.selectedButton;
    render(m_selected);
}

// The label is also the key: it is stored as "navKey", dispatched on a press and compared in
// render(). The selection is dispatched before the action, so the store already names the new
// entry when the action builds or shows something.
QPushButton* Navbar::_buildTextButton(const QString& label, std::function<void()> action)
{
    auto* button = new QPushButton(label, this);
    button->setObjectName(QStringLiteral("NavbarEntry"));
    button->setProperty("navKey", label);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(kEntryStyle);
    button->setFixedHeight(kBarHeight);
    connect(button, &QPushButton::clicked, this, [this, label, action = std::move(action)] {
        if (auto store = rootStore())
            store->dispatch(navbar::UpdateSelectedButton{label});
        action();
    });
    m_entries.push_back(button);
    return button;
}

// A selection that matches no label leaves all entries plain. The font is set only where it
// differs, which spares the unchanged buttons a new layout pass.
void Navbar::render(const QString& selectedButton)
{
    m_selected = selectedButton;
    for (QPushButton* b : m_entries) {
        const bool on = b->property("navKey").toString() == selectedButton;
        QFont f = b->font();
        f.setPixelSize(16);
        f.setBold(on);
        f.setUnderline(on);
        if (f != b->font())
            b->setFont(f);
    }
}

QPushButton* Navbar::entry(const QString& label) const
{
    for (QPushButton* b : m_entries)
        if (b->property("navKey").toString() == label)
            return b;
    return nullptr;
}

// Looks the menu up among the navigator's routes instead of remembering an id. The result is
// therefore empty as soon as the route is gone, even if the menu widget itself is still waiting
// for its deletion.
std::optional<Navigator::RouteId> Navbar::menuRoute() const
{
    if (!m_menu)
        return std::nullopt;
    if (Navigator* nav = Navigator::of(this))
        for (const auto& r : nav->routes())
            if (r.content == m_menu)
                return r.id;
    return std::nullopt;
}

void Navbar::_buildUserMenu()
{
    Navigator* nav = Navigator::of(this);
    // One menu at a time: m_menu turns null by itself when the menu is destroyed, so closing needs
    // no reset here.
    if (!nav || m_menu)
        return;
    // The menu copies the name into its widgets now; a profile that arrives while it is open shows
    // up only at the next opening.
    auto* menu = new NavbarUserMenu(m_profile);
    DialogOptions options;
    options.placement = DialogPlacement::UnderAnchor;
    options.anchor = m_avatar;
    // The 56 is written out, not taken from kBarHeight, so a new bar height does not change this
    // offset.
    options.anchorOffset = QPoint(-50, 56);
    options.dimmed = false;
    m_menu = menu;
    nav->showDialog(menu, options);
}

// Leaving the room comes before the move. Without a store that step is skipped, but the page is
// still shown.
void Navbar::_navigateToScreen(QWidget* context, QWidget* page)
{
    if (auto store = findStore<AppState>(context))
        leaveRoomHandler(store, LeaveReason::CallerMoves);
    goTo(context, page);
}

void Navbar::_launchURL(const QString& address)
{
    if (!platform<UrlLauncher>().openUrl(QUrl(address)))
        qCWarning(lcUi).noquote() << QStringLiteral("Could not launch ") + address;
}

NavbarUserMenu::NavbarUserMenu(const LoginResponseModelResult& profile, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("NavbarUserMenu"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#NavbarUserMenu { background: white; border: 1px solid "
                                 "rgb(224, 224, 224); border-radius: 4px; }"));
    setMinimumWidth(180);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 8, 1, 8);
    column->setSpacing(0);

    m_profileItem = new QPushButton(this);
    m_profileItem->setAccessibleName(QStringLiteral("Profile"));
    m_profileItem->setStyleSheet(kMenuItemStyle);
    m_profileItem->setMinimumHeight(48);
    auto* profileColumn = new QVBoxLayout(m_profileItem);
    profileColumn->setContentsMargins(16, 8, 16, 8);
    profileColumn->setSpacing(4);
    m_avatar = new Avatar(40, m_profileItem);
    m_avatar->setName(profile.name);
    m_avatar->setFocusPolicy(Qt::NoFocus);
    // The avatar is a button itself and would take the press meant for the item around it. For the
    // same reason it gets no focus, so Tab stops once per item.
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_name = navbarLabel(profile.name, 16, m_profileItem);
    m_name->setAlignment(Qt::AlignCenter);
    profileColumn->addWidget(m_avatar, 0, Qt::AlignHCenter);
    profileColumn->addWidget(m_name);
    // A QPushButton computes its size hint from its own text and icon, not from a layout placed
    // inside it. The height is therefore taken from the column: avatar and name plus 20 for
    // margins and spacing, but at least 48.
    m_profileItem->setMinimumHeight(std::max(48, profileColumn->sizeHint().height()));
    column->addWidget(m_profileItem);

    m_logoutItem = new QPushButton(this);
    m_logoutItem->setAccessibleName(QStringLiteral("Logout"));
    m_logoutItem->setStyleSheet(kMenuItemStyle);
    m_logoutItem->setMinimumHeight(48);
    auto* logoutRow = new QHBoxLayout(m_logoutItem);
    logoutRow->setContentsMargins(16, 0, 16, 0);
    logoutRow->setSpacing(10);
    auto* icon = new QLabel(m_logoutItem);
    icon->setPixmap(style::tintedPixmap(QStringLiteral(":/icons/nav/logout.svg"), style::kDarkGrey,
                                        24, devicePixelRatioF()));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    logoutRow->addWidget(icon);
    logoutRow->addWidget(navbarLabel(QStringLiteral("Logout"), 16, m_logoutItem));
    logoutRow->addStretch(1);
    column->addWidget(m_logoutItem);

    connect(m_profileItem, &QPushButton::clicked, this, &NavbarUserMenu::closeMenu);
    connect(m_logoutItem, &QPushButton::clicked, this, [this] {
        // Both lookups start from this widget, so they are done before closeMenu() takes the menu
        // out of the navigator.
        Navigator* nav = Navigator::of(this);
        auto store = findStore<AppState>(this);
        closeMenu();
        // The navigator outlives the menu: the sign-in screen is shown from there.
        if (store)
            store->dispatch(signOut(nav));
    });
}

void NavbarUserMenu::closeMenu()
{
    if (Navigator* nav = Navigator::of(this))
        nav->removeRouteOf(this);
}

} // namespace ulvo
