/*
 * Builds the sign-in form and the password reminder form on a common centred page. What the user
 * types goes to the root store as actions, the buttons dispatch thunks that do the request, and
 * the store's loading and visibility flags come back through connectStore to the widgets. The
 * typed texts travel one way only, from field to store, which is why each form clears the stored
 * texts when it attaches. The two forms replace each other on the page stack, each time as a new
 * widget.
 */
#include "pages/login/login_screen.h"

#include "base/ui/base.h"
#include "navigation/page_moves.h"
#include "pages/login/login_actions.h"
#include "widget/button/progress_button.h"
#include "widget/style/elided_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace ulvo {

namespace {

// This style has no selector, so it reaches the child widgets as well; fields, links and the eye
// button therefore set backgrounds of their own.
constexpr auto kPageStyle = "background: #F7FBFD;";
constexpr auto kFieldStyle =
    "QLineEdit { background: white; border: 1px solid #C9D3DB; border-radius: 8px;"
    " padding: 10px 12px; font-size: 14px; color: #1F2933; }"
    "QLineEdit:focus { border: 1.5px solid #3C8DBC; }";

QLabel* logo(QWidget* parent)
{
    // Taking the pixmap from a QIcon renders the SVG at the size asked for, so it is not scaled
    // from a bitmap.
    auto* l = new QLabel(parent);
    l->setPixmap(QIcon(QStringLiteral(":/images/ulvologo.svg")).pixmap(120, 120));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Laid out once per width: a label lays its text out again for every size the layout asks,
// and each time the colour emoji font decodes the emoji's picture anew.
ElidedLabel* loginTitle(const QString& text, QWidget* parent)
{
    auto* t = new ElidedLabel(text, 30, QColor(0x1F, 0x29, 0x33), 4, parent);
    // The label's own font is copied and changed, so only the weight differs from what the
    // ElidedLabel constructor chose.
    QFont bold = t->font();
    bold.setBold(true);
    t->setFont(bold);
    t->setAlignment(Qt::AlignHCenter);
    return t;
}

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("font-size: 14px; color: #1F2933; margin-top: 12px;"));
    return l;
}

QLineEdit* field(const QString& hint, QWidget* parent)
{
    auto* f = new QLineEdit(parent);
    f->setPlaceholderText(hint);
    f->setStyleSheet(QString::fromLatin1(kFieldStyle));
    return f;
}

QPushButton* link(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #3C8DBC; border: none; background: "
                                    "transparent; font-size: 14px; padding: 4px; }"));
    return b;
}

// Return in a field presses the form's button; a request already running is not sent twice.
void pressUnlessLoading(ProgressButton* button)
{
    // The button's loading state follows the store's flag, so Return is ignored from the moment a
    // request sets the flag until it is cleared.
    if (!button->isLoading())
        button->click();
}

} // namespace

FormPage::FormPage(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(kPageStyle));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // The body grows with the viewport, which gives the stretches room to centre the form; when
    // the form is taller than the window, the area scrolls instead.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    auto* centre = new QHBoxLayout(body);
    centre->setContentsMargins(15, 15, 15, 15);
    auto* form = new QWidget(body);
    centre->addStretch();
    centre->addWidget(form, 0, Qt::AlignVCenter);
    centre->addStretch();
    scroll->setWidget(body);
    // The constructors of both forms hang their layout on m_form, so it has to exist before this
    // base constructor returns.
    m_form = form;
}

void FormPage::showEvent(QShowEvent* event)
{
    StoreScreen<AppState>::showEvent(event);
    // Gives the form its width as soon as the page is shown. The null event marks a call made by
    // hand, for which the base class's handler is skipped.
    resizeEvent(nullptr);
}

// 30 % of the available width above 600, the full width otherwise.
void FormPage::resizeEvent(QResizeEvent* event)
{
    if (event)
        StoreScreen<AppState>::resizeEvent(event);
    // The 30 are the body's left and right margins of 15. A page 1000 wide leaves 970 and a form
    // of 291; a page 600 wide gives a form of 570. Below 30 the result would be negative, so it is
    // held at 0.
    const int available = width() - 30;
    m_form->setFixedWidth(width() > 600 ? available * 3 / 10 : std::max(available, 0));
}

LoginScreen::LoginScreen(QWidget* parent)
    : FormPage(parent)
{
    setObjectName(QStringLiteral("LoginScreen"));
    auto* col = new QVBoxLayout(m_form);
    col->addWidget(logo(m_form));
    col->addWidget(loginTitle(QStringLiteral("Welcome to ULVO! 👋🏻"), m_form));
    col->addWidget(fieldLabel(QStringLiteral("Email Id"), m_form));
    m_email = field(QStringLiteral("Email"), m_form);
    col->addWidget(m_email);
    col->addWidget(fieldLabel(QStringLiteral("Password"), m_form));
    m_password = field(QStringLiteral("Password"), m_form);
    m_password->setEchoMode(QLineEdit::Password);
    m_eye = new QToolButton(m_password);
    m_eye->setCursor(Qt::PointingHandCursor);
    m_eye->setAutoRaise(true);
    m_eye->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    // Wrapped in a widget action, the button is placed by the line edit itself at its trailing
    // end, and typed text stops short of it. The action takes ownership of the button.
    auto* eyeAction = new QWidgetAction(m_password);
    eyeAction->setDefaultWidget(m_eye);
    m_password->addAction(eyeAction, QLineEdit::TrailingPosition);
    col->addWidget(m_password);
    auto* forgot = link(QStringLiteral("Forgot Password ?"), m_form);
    col->addWidget(forgot, 0, Qt::AlignRight);
    m_login = new ProgressButton(QStringLiteral("Login"), m_form);
    col->addWidget(m_login);

    // textEdited fires for the user's typing but not for setText, so text set from code would not
    // reach the store.
    connect(m_email, &QLineEdit::textEdited, this, [this](const QString& text) {
        baseDispatch<AppState>(this, login::UpdateEmailId{text});
    });
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString& text) {
        baseDispatch<AppState>(this, login::UpdatePassword{text});
    });
    // The click changes no widget directly. It flips the flag held in the store, and render then
    // sets the echo mode and the icon from the new value.
    connect(m_eye, &QToolButton::clicked, this, [this] {
        if (auto store = findStore<AppState>(this))
            store->dispatch(
                login::UpdatePasswordVisibleStatus{!store->state().loginState.isPasswordVisible});
    });
    connect(forgot, &QPushButton::clicked, this,
            [this] { replaceStackWithoutFrame(this, new ForgotPasswordScreen); });
    // The thunk receives this widget but not the texts, so the fields' contents must already have
    // been dispatched by the textEdited handlers above.
    connect(m_login, &QPushButton::clicked, this,
            [this] { baseDispatch<AppState>(this, handleLogin(this)); });
    // Return in either field presses "Login", as desktop forms do.
    for (QLineEdit* f : {m_email, m_password})
        connect(f, &QLineEdit::returnPressed, this, [this] { pressUnlessLoading(m_login); });
}

void LoginScreen::attach(const std::shared_ptr<AppStore>& store)
{
    // The fields start empty: so does what the store holds of them.
    store->dispatch(login::UpdateEmailId{QString()});
    // Only the two texts are cleared. The visibility and loading flags keep the values the store
    // has, and both texts are reset before the form subscribes.
    store->dispatch(login::UpdatePassword{QString()});
    connectStore(
        store, this, [](const AppState& s) -> const auto& { return s.loginState; },
        [this](const LoginAppState& form) { render(form); });
}

// Shows the store's flags on the widgets. The texts are left alone, so a store change while the
// user types does not disturb the field or its cursor.
void LoginScreen::render(const LoginAppState& state)
{
    m_password->setEchoMode(state.isPasswordVisible ? QLineEdit::Normal : QLineEdit::Password);
    m_eye->setIcon(QIcon(state.isPasswordVisible ? QStringLiteral(":/images/eye_open.svg")
                                                 : QStringLiteral(":/images/eye_closed.svg")));
    // The icon shows the present state, while the accessible name says what a click will do.
    m_eye->setAccessibleName(state.isPasswordVisible ? QStringLiteral("Hide password")
                                                     : QStringLiteral("Show password"));
    m_login->setLoading(state.isLoading);
}

// Same pattern as the sign-in form with a single field; its address has its own place in the
// store, so the sign-in form's address is not carried over.
ForgotPasswordScreen::ForgotPasswordScreen(QWidget* parent)
    : FormPage(parent)
{
    setObjectName(QStringLiteral("ForgotPasswordScreen"));
    auto* col = new QVBoxLayout(m_form);
    col->addWidget(logo(m_form));
    col->addWidget(loginTitle(QStringLiteral("Forgot Password"), m_form));
    col->addWidget(fieldLabel(QStringLiteral("Email Id"), m_form));
    m_email = field(QStringLiteral("Email"), m_form);
    col->addWidget(m_email);
    col->addSpacing(16);
    m_submit = new ProgressButton(QStringLiteral("Submit"), m_form);
    col->addWidget(m_submit);
    auto* back = link(QStringLiteral("Back to Login Click here?"), m_form);
    col->addWidget(back);

    connect(m_email, &QLineEdit::textEdited, this, [this](const QString& text) {
        baseDispatch<AppState>(this, login::UpdateForgotPassword{text});
    });
    connect(back, &QPushButton::clicked, this,
            [this] { replaceStackWithoutFrame(this, new LoginScreen); });
    connect(m_submit, &QPushButton::clicked, this,
            [this] { baseDispatch<AppState>(this, handleForgotPassword(this)); });
    connect(m_email, &QLineEdit::returnPressed, this, [this] { pressUnlessLoading(m_submit); });
}

void ForgotPasswordScreen::attach(const std::shared_ptr<AppStore>& store)
{
    store->dispatch(login::UpdateForgotPassword{QString()});
    // Subscribes to the one flag this form displays instead of the whole slice, as nothing else in
    // the slice changes its look.
    connectStore(
        store, this,
        [](const AppState& s) -> const auto& { return s.loginState.isForgotPasswordLoading; },
        [this](bool loading) { m_submit->setLoading(loading); });
}

} // namespace ulvo
