#include "app/my_app.h"

#include "app/focus_in_view.h"
#include "app/live_class_moves.h"
#include "app/main_scaffold.h"
#include "app/thunk_support.h"
#include "base/logging.h"
#include "base/task.h"
#include "navigation/page_moves.h"
#include "pages/home/home_screen.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/onboarding_screen.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/style/shared_icon.h"

#include <QApplication>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace ulvo {

namespace {

constexpr int kFirstScreenWidth = 600; // at least this wide: no splash

// A web view composes its window with OpenGL. A window made without it is made anew when the
// first one opens, and is off the screen meanwhile (black for half a second on X11): where
// OpenGL is there, the window composes with it from its first frame. The hidden widget only
// marks it so.
void composeWithOpenGL(QWidget* root)
{
    // Only on the desktop window systems, whose windows compose with OpenGL: elsewhere
    // (offscreen, VNC) such a window cannot be drawn at all.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return;
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (!shared || !shared->isValid())
        return;
    auto* marker = new QOpenGLWidget(root);
    marker->setObjectName(QStringLiteral("openGLComposition"));
    marker->hide();
}

} // namespace

// The bottom route until a move replaces the stack: sign-in, home or splash by width and profile.
class MyApp::FirstScreen : public QWidget {
public:
    enum class Kind { None, Login, Home, Splash };

    explicit FirstScreen(MyApp* app)
        : m_app(app)
    {
        m_layout = new QStackedLayout(this);
        setObjectName(QStringLiteral("FirstScreen"));
    }

    void choose()
    {
        const int w = window()->width();
        const auto& profile = m_app->profile();
        const Kind kind = w >= kFirstScreenWidth
                              ? (profile.token.isEmpty() ? Kind::Login : Kind::Home)
                              : Kind::Splash;
        if (kind == m_kind && (kind != Kind::Home || sameUser(profile)))
            return;
        m_kind = kind;
        m_user = profile.id + u'\n' + profile.token;
        // Sign-in and splash are made in place: a screen made apart and then moved in is styled
        // and its texts laid out once more for the new parent (a fifth of the first frame).
        QWidget* next = nullptr;
        switch (kind) {
        case Kind::Login:
            next = new LoginScreen(this);
            break;
        case Kind::Home:
            next = homeFrame(profile);
            break;
        case Kind::Splash: {
            QPointer<MyApp> app(m_app);
            next = new Splash(
                [app]() -> Splash::NextScreen {
                    const LoginResponseModelResult frozen =
                        app ? app->profile() : LoginResponseModelResult{};
                    if (frozen.token.isEmpty())
                        return [] { return new OnboardingScreen; };
                    return [frozen] { return homeFrame(frozen); };
                },
                this);
            break;
        }
        case Kind::None:
            break;
        }
        if (m_current) {
            m_layout->removeWidget(m_current);
            m_current->deleteLater();
        }
        m_current = next;
        m_layout->addWidget(next);
        m_layout->setCurrentWidget(next);
    }

    QWidget* current() const { return m_current; }

private:
    bool sameUser(const LoginResponseModelResult& p) const
    {
        return m_user == p.id + u'\n' + p.token;
    }

    MyApp* m_app;
    QStackedLayout* m_layout;
    QPointer<QWidget> m_current;
    Kind m_kind = Kind::None;
    QString m_user;
};

MyApp::MyApp(std::shared_ptr<AppStore> store, QWidget* parent)
    : QWidget(parent)
    , m_store(std::move(store))
{
    setObjectName(QStringLiteral("MyApp"));
    // White drawn here, not by a style sheet: a sheet on the root would put every widget of the
    // application under Qt's style sheet style, which costs each one many times a plain widget.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // What the page moves push, what the thunks reach above the base and where the live class's
    // notices lead are wired here, before the first page is made.
    installThunkSupport();
    setPageFrames({[](QWidget* page) -> QWidget* { return new MainScaffold(page); },
                   [](const LoginResponseModelResult& profile) -> QWidget* {
                       return new HomeScreen(profile);
                   },
                   [](const QWidget* page) { return qobject_cast<const HomeScreen*>(page); }});
    followLiveClassNotices();
    FocusInView::install();
    m_navigator = new Navigator(this);
    setNavigatorKey(m_navigator);
    layout->addWidget(m_navigator);
    ToastHost::install(this);
    // A settings file that cannot be read or written: the user hears of it, and goes on.
    setKeyValueTroubleHandler([](KeyValueTrouble trouble) {
        QTimer::singleShot(0, qApp, [trouble] {
            showToast(nullptr,
                      trouble == KeyValueTrouble::Read
                          ? QStringLiteral("Your settings could not be read")
                          : QStringLiteral("Your settings could not be saved"),
                      ToastKind::Warning);
        });
    });
    composeWithOpenGL(this);

    // The signed-in user's token is hidden from every console line and from the log file.
    connect(m_store.get(), &StoreBase::changed, this,
            [this] { logging::forgetInLogs(m_store->state().userDataAppState.userData->token); });

    m_first = new FirstScreen(this);
    m_navigator->push(m_first, Transition::None);
    connect(this, &MyApp::profileLoaded, this, [this] {
        if (m_first)
            m_first->choose();
    });
    _loadUserData();
}

MyApp::~MyApp() = default;

// Every change of the window's size reruns the choice while the first screen is on the stack.
void MyApp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_first)
        m_first->choose();
}

void MyApp::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), Qt::white);
}

void MyApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_first)
        m_first->choose();
}

void MyApp::_loadUserData()
{
    QPointer<MyApp> self(this);
    auto store = m_store;
    fireAndForget([](QPointer<MyApp> self, std::shared_ptr<AppStore> store) -> QCoro::Task<> {
        // A profile that cannot be read stops here: nothing is stored or dispatched.
        const LoginResponseModelResult profile = co_await getUserData();
        if (self)
            self->m_profile = profile;
        store->dispatch(userdata::UpdateUserData{profile});
        if (self)
            emit self->profileLoaded();
    }(self, store));
}

Splash::Splash(std::function<NextScreen()> chooseNext, QWidget* parent)
    : QWidget(parent)
    , m_chooseNext(std::move(chooseNext))
{
    setObjectName(QStringLiteral("Splash"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("Splash { background: white; }"));
    m_box = new QWidget(this);
    m_logo = new QLabel(m_box);
    m_logo->setAlignment(Qt::AlignCenter);
    start();
}

void Splash::start()
{
    // The content grows in over 800 ms (ease-in circular); the logo scales up over 1500 ms.
    auto* grow = new QVariantAnimation(this);
    grow->setStartValue(0.0);
    grow->setEndValue(1.0);
    grow->setDuration(static_cast<int>(kEntrance.count()));
    grow->setEasingCurve(QEasingCurve::InCirc);
    connect(grow, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_boxProgress = v.toDouble();
        resizeEvent(nullptr);
    });
    grow->start(QAbstractAnimation::DeleteWhenStopped);
    auto* scale = new QVariantAnimation(this);
    scale->setStartValue(0.0);
    scale->setEndValue(1.0);
    scale->setDuration(1500);
    connect(scale, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_logoProgress = v.toDouble();
        resizeEvent(nullptr);
    });
    scale->start(QAbstractAnimation::DeleteWhenStopped);
    m_timer = platform<TimerSource>().singleShot(kEntrance, this, [this] { finishEntrance(); });
}

void Splash::finishEntrance()
{
    m_boxProgress = 1;
    m_next = m_chooseNext ? m_chooseNext() : NextScreen{};
    m_timer = platform<TimerSource>().singleShot(kHold, this, [this] { replaceSelf(); });
}

void Splash::replaceSelf()
{
    Navigator* nav = Navigator::of(this);
    if (!nav || !m_next)
        return;
    // The splash's route is the first screen that holds it: that route gives way. On top, the
    // next screen slides in; under pages opened since (the window narrowed over them), it takes
    // the route's place unseen.
    const auto& routes = nav->routes();
    for (const auto& r : routes) {
        if (r.widget && (r.widget == this || r.widget->isAncestorOf(this))) {
            const auto id = r.id;
            if (id != routes.back().id) {
                nav->replaceRoute(id, m_next());
                return;
            }
            nav->push(m_next(), Transition::BottomToTop);
            nav->removeRoute(id);
            return;
        }
    }
}

void Splash::resizeEvent(QResizeEvent*)
{
    const int full = std::min(width(), height()) / 5;
    const int h = static_cast<int>(full * m_boxProgress);
    m_box->setGeometry(0, (height() - h) / 2, width(), h);
    const int side = std::max(1, static_cast<int>(full * m_logoProgress));
    m_logo->setPixmap(
        style::sharedIcon(QStringLiteral(":/images/ulvologo.svg")).pixmap(side, side));
    m_logo->setGeometry(0, 0, width(), h);
}

} // namespace ulvo
