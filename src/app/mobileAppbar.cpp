/*
 * Builds the narrow frame's top bar and the sheet its avatar opens. The bar lays out its controls
 * once; `attach` then ties the avatar's name to the store and the back arrow to the navigator's
 * route stack, which is searched again each time the routes change. A press on the arrow goes to
 * the enclosing `MainScaffold`, so it takes the same path as the back key. The sheet copies the
 * profile into its labels when it is made, and its sign-out goes through the store.
 */
#include "app/mobileAppbar.h"

#include "app/main_scaffold.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "pages/login/login_actions.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/navbar/avatar.h"
#include "widget/style/shared_icon.h"
#include "widget/style/tinted_icon.h"
#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// Plain text is forced because a label otherwise guesses the format: a profile name that contains
// markup would be rendered instead of shown as typed.
QLabel* plainLabel(const QString& text, int pixelSize, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

} // namespace

Mobileappbar::Mobileappbar(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("Mobileappbar"));
    // A plain QWidget subclass paints its style sheet background only with this attribute. The
    // selector by object name keeps the white off the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#Mobileappbar { background: white; }"));
    setFixedHeight(56);
    auto* row = new QHBoxLayout(this);
    // The 24 px icon sits in a 48 px button, so 4 + 12 puts the arrow 16 px from the left edge,
    // like the right margin.
    row->setContentsMargins(4, 0, 16, 0);
    row->setSpacing(8);

    m_back = new QToolButton(this);
    m_back->setAccessibleName(QStringLiteral("Back"));
    m_back->setAutoRaise(true);
    m_back->setIconSize(QSize(24, 24));
    m_back->setFixedSize(48, 48);
    m_back->setIcon(QIcon(style::tintedPixmap(QStringLiteral(":/icons/nav/arrow_back.svg"),
                                              style::kDarkGrey, 24, devicePixelRatioF())));
    m_back->hide();
    connect(m_back, &QToolButton::clicked, this, &Mobileappbar::back);
    row->addWidget(m_back);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("MobileappbarLogo"));
    logo->setPixmap(
        style::sharedIcon(QStringLiteral(":/images/ulvologo.svg")).pixmap(QSize(40, 40)));
    row->addWidget(logo);
    row->addStretch(1);

    m_avatar = new Avatar(20, this);
    m_avatar->setAccessibleDescription(QStringLiteral("User profile"));
    row->addWidget(m_avatar);
    // The profile is read at the click, so the sheet shows the user of that moment.
    connect(m_avatar, &QAbstractButton::clicked, this,
            [this] { _showProfileModal(this, getUserDataFromStore(this)); });
}

void Mobileappbar::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this,
        [](const AppState& state) -> const auto& { return getUserDataFromStore(state).name; },
        [this](const QString& name) { m_avatar->setName(name); });
    if (Navigator* nav = Navigator::of(this))
        connect(nav, &Navigator::routesChanged, this, &Mobileappbar::updateBackArrow);
    // The signal tells only of later changes; the routes already on the stack are counted here.
    updateBackArrow();
}

bool Mobileappbar::showsBackArrow() const
{
    // Not `isVisible()`, which is also false while the window itself is not shown.
    return !m_back->isHidden();
}

// Routes run from bottom to top. With page, page, dialog and this bar in the second, index 0 is a
// page and the arrow shows; in the first, nothing lies below and it hides. Dialogs and sheets
// below don't count, nor does anything above.
void Mobileappbar::updateBackArrow()
{
    bool pageBelow = false;
    if (Navigator* nav = Navigator::of(this)) {
        const auto& routes = nav->routes();
        for (std::size_t i = 0; i < routes.size(); ++i) {
            const QWidget* w = routes[i].widget;
            if (!w || !w->isAncestorOf(this))
                continue;
            for (std::size_t j = 0; j < i; ++j)
                pageBelow = pageBelow || routes[j].kind == RouteKind::Page;
            break;
        }
    }
    // Also hides the arrow when there is no navigator or no route holds the bar.
    m_back->setVisible(pageBelow);
}

void Mobileappbar::back()
{
    // Popping the page directly would skip the frame's own steps: the check for an open dialog,
    // the page's back handler, leaving the room and the wake lock.
    if (auto* frame = ancestorOf<MainScaffold>(parentWidget()))
        frame->onBackPressed();
}

void Mobileappbar::_showProfileModal(QWidget* context, const LoginResponseModelResult& profile)
{
    Navigator* nav = Navigator::of(context);
    // Checked before the sheet is made, as it has no parent until the navigator gets it.
    if (!nav)
        return;
    DialogOptions options;
    options.kind = RouteKind::BottomSheet;
    nav->showDialog(new ProfileSheet(profile), options);
}

ProfileSheet::ProfileSheet(const LoginResponseModelResult& profile, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProfileSheet"));
    // The sheet itself takes the focus when it opens: a tap opened it, and "Logout" framed as
    // focused would look pressed. Tab still reaches the button.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#ProfileSheet { background: white; }"));
    setFixedHeight(200);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(plainLabel(QStringLiteral("User Profile"), 18, true, this));

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: rgb(224, 224, 224);"));
    column->addWidget(divider);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* person = new QLabel(this);
    person->setPixmap(style::tintedPixmap(QStringLiteral(":/icons/nav/person.svg"),
                                          style::kDarkGrey, 24, devicePixelRatioF()));
    row->addWidget(person, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_name = plainLabel(profile.name, 16, false, this);
    m_email = plainLabel(profile.email, 14, false, this);
    texts->addWidget(m_name);
    texts->addWidget(m_email);
    row->addLayout(texts, 1);
    column->addLayout(row);
    // Takes the spare height, so the button stays at the bottom of the fixed 200 px.
    column->addStretch(1);

    m_logout = new QPushButton(QStringLiteral("Logout"), this);
    m_logout->setCursor(Qt::PointingHandCursor);
    // The focus border's 2 px come off the padding (6 + 2 = 8, 22 + 2 = 24), so the button keeps
    // its size when focused.
    m_logout->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 18px; padding: 8px 24px; font-size: 14px; }"
                       "QPushButton:focus { border: 2px solid %2; padding: 6px 22px; }")
            .arg(style::cssColor(style::kAccentBlue), style::cssColor(style::kFocusBlue)));
    column->addWidget(m_logout, 0, Qt::AlignLeft);
    // Signs out as the wide bar's menu does; the sheet goes with the rest of the stack.
    connect(m_logout, &QPushButton::clicked, this, [this] {
        // Store and navigator are looked up at the click: in the constructor the sheet is not yet
        // in the navigator's tree.
        if (auto store = findStore<AppState>(this))
            store->dispatch(signOut(Navigator::of(this)));
    });
}

} // namespace ulvo
