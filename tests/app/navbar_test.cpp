/*
 * Drives the wide and narrow navigation bars inside a real client window, with storage,
 * credentials, timers, the launcher and the backend replaced by test versions. Most tests sign a
 * profile in through the fixture, which stores it, opens a window and waits until the bars settle.
 * They then click entries and compare three things: the selected button in the app store, the
 * navigator's routes and the page in the current frame. Small helpers turn a bar into string
 * lists, so that one comparison checks both content and order. Two tests build a bar alone to
 * watch how it loads its profile, one records first paints through an event filter, and one checks
 * the avatar letter as a plain function.
 */
#include "app/main_scaffold.h"
#include "app/mobileAppbar.h"
#include "app/navbar.h"
#include "app/navbar_mobile.h"
#include "base/timer_fired.h"
#include "navigation/page_moves.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/home/home_screen.h"
#include "pages/login/login_screen.h"
#include "pages/student/library/library_screen.h"
#include "socket/mainsocket_fixture.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/fake_url_launcher.h"
#include "support/pixels.h"
#include "support/window_fixture.h"
#include "utils/localstorage.h"
#include "utils/ui/toaster.h"
#include "widget/navbar/avatar.h"
#include "widget/popups/studentSuggestion/student_suggestion.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace ulvo {
namespace {

using test::AppWindow;
using test::ScopedLayer;
using test::waitUntil;

// The fixture puts this address into the build settings, and the portal tests expect exactly it to
// reach the launcher.
const QString kSite = QStringLiteral("https://site.example/start");

// Wide entries are looked up by their label, so these strings serve both as the expected texts and
// as the names passed to pressEntry.
const QStringList kTeacherLabels = {"Home",        "Calendar",   "Courses",    "Uploads",
                                    "Exam Portal", "Suggestion", "ULVO Portal"};
const QStringList kStudentLabels = {"Home",        "Calendar",   "Assignments", "Library",
                                    "Exam Portal", "Suggestion", "ULVO Portal"};
// Narrow entries have keys of their own, and there is no portal entry among them. For a teacher,
// "Library" stands where the wide bar has "Courses" and "Assignments" where it has "Uploads"; each
// pair opens the same page.
const QStringList kTeacherKeys = {"Home",        "Calendar",   "Library",
                                  "Assignments", "ExamPortal", "Suggestion"};
const QStringList kTeacherIcons = {"home_rounded",   "calendar_month", "library_books",
                                   "assignment_add", "laptop",         "lightbulb"};
// The student's suggestion entry has a different key from the teacher's, because pressing it opens
// a dialog instead of a page.
const QStringList kStudentKeys = {"Home",    "Calendar",   "Assignments",
                                  "Library", "ExamPortal", "StudentSuggestion"};
const QStringList kStudentIcons = {"home",          "calendar_month", "school",
                                   "library_books", "laptop",         "lightbulb"};

// Builds a profile that differs between tests only in role and name. The token must not be empty:
// the logout test first checks that the credential store holds something, and only then that it
// was emptied.
LoginResponseModelResult person(std::int64_t userType, const QString& name = "Asha")
{
    LoginResponseModelResult p;
    p.id = QStringLiteral("42");
    p.name = name;
    p.email = QStringLiteral("asha@example.com");
    p.mobile = QStringLiteral("98");
    p.token = QStringLiteral("tok-1");
    p.user_type = userType;
    return p;
}

// Keeps the bar's own order, so comparing with an expected list fails on a swapped entry as well
// as on a missing one.
QStringList labelsOf(const Navbar* bar)
{
    QStringList out;
    for (const QPushButton* b : bar->entries())
        out << b->text();
    return out;
}

QStringList keysOf(const NavbarMobile* bar)
{
    QStringList out;
    for (const NavIconButton* b : bar->entries())
        out << b->key();
    return out;
}

// Reduces each resource path to its bare icon name: the part after the last slash, less its final
// four characters. A path ending in "/home.svg" would give "home".
QStringList iconsOf(const NavbarMobile* bar)
{
    QStringList out;
    for (const NavIconButton* b : bar->entries())
        out << b->iconResource().section(u'/', -1).chopped(4);
    return out;
}

// Returns a list and not a single key, so a test can tell no highlighted entry from one, and
// notices when two are lit at once.
QStringList highlighted(const NavbarMobile* bar)
{
    QStringList out;
    for (const NavIconButton* b : bar->entries())
        if (b->isHighlighted())
            out << b->key();
    return out;
}

// An entry counts as emphasised when its font is bold. Bold and underline must go together, and an
// entry with just one of them fails the calling test even if the returned list is what that test
// expected.
QStringList emphasised(const Navbar* bar)
{
    QStringList out;
    for (const QPushButton* b : bar->entries()) {
        EXPECT_EQ(b->font().bold(), b->font().underline()) << b->text().toStdString();
        if (b->font().bold())
            out << b->text();
    }
    return out;
}

// A signed-in user in the client's own window: the stored profile (its token in the credential
// store) restored at start, the backend a local server that knows no route, so the home page's
// checks end quietly.
class NavBarsTest : public ::testing::Test {
protected:
    // The settings are changed before a test can open a window, so the bars see the test site from
    // the start. setCurrent hands back the former settings, which the destructor needs.
    NavBarsTest()
    {
        BuildSettings settings = BuildSettings::current();
        settings.siteUrl = kSite;
        m_previous = BuildSettings::setCurrent(settings);
    }
    // The window goes first, and its leftover events run while the fake layers, the backend and
    // the test settings are still in place. Members are destroyed only after this body, so nothing
    // the window left behind meets the real layers.
    ~NavBarsTest() override
    {
        w.reset();
        test::settleEvents();
        BuildSettings::setCurrent(m_previous);
    }

    // Blocks until the profile is written. openAs relies on this, because the new window reads the
    // stored profile as it starts.
    void store(const LoginResponseModelResult& profile)
    {
        QCoro::waitFor(storeData(QString::fromStdString(profile.toJson().dump())));
    }

    // Opens the window wide on the user's home page; with `alone`, the stack holds the home
    // page's own frame rather than the first screen (which would show a splash when narrow).
    void openAs(const LoginResponseModelResult& profile, int width = 1000)
    {
        // An earlier window in the same test is closed and its events are drained before the
        // profile changes, so the old window cannot act on the new user's data.
        w.reset();
        test::settleEvents();
        store(profile);
        w = std::make_unique<AppWindow>(1000);
        // The window starts wide and must reach the home screen by itself before the stack is
        // replaced; otherwise the start-up navigation could still land on top of the frame pushed
        // below.
        ASSERT_TRUE(waitUntil([&] { return w->shownScreen() == "HomeScreen"; }));
        pushAndRemoveUntilWithoutAnimation(w->navigator(),
                                           new MainScaffold(new HomeScreen(profile)));
        // The final width is applied only now, so a narrow test also begins with a frame that was
        // built wide and then switched.
        w->resize(width);
        settle();
    }

    // Brings the window to rest after a click, push or resize. The first pass lets the frame swap
    // its bars; a wide bar then reads its profile asynchronously, so the wait covers that; the
    // last pass handles what the loaded profile changed. The helper returns void because gtest's
    // fatal assertions require it.
    void settle()
    {
        test::settleEvents();
        // Widths above 600 have the wide bar, while 600 itself is already narrow. A narrow frame
        // has no such bar to wait for.
        if (width() > 600 && frame()) {
            ASSERT_TRUE(navbar());
            ASSERT_TRUE(waitUntil([&] { return navbar()->isProfileLoaded(); }));
        }
        test::settleEvents();
    }

    int width() const { return w->window.width(); }
    AppState state() const { return w->store->state(); }

    // Looks the frame up again at each call, since a page move or a resize may replace it or its
    // bars. The frame can be the current page itself or lie somewhere beneath it, and the result
    // is null when there is neither.
    MainScaffold* frame() const
    {
        QWidget* page = w->navigator()->currentPage();
        if (!page)
            return nullptr;
        auto* f = qobject_cast<MainScaffold*>(page);
        return f ? f : page->findChild<MainScaffold*>();
    }
    // Null when the frame is narrow, just as bottomBar is null when it is wide; the tests use this
    // to tell which bar is present.
    Navbar* navbar() const { return frame() ? frame()->findChild<Navbar*>() : nullptr; }
    NavbarMobile* bottomBar() const
    {
        return frame() ? frame()->findChild<NavbarMobile*>() : nullptr;
    }
    Mobileappbar* appBar() const { return frame() ? frame()->findChild<Mobileappbar*>() : nullptr; }

    // Names the page inside the frame by its object name, or gives an empty string when there is
    // no frame or page.
    QString pageName() const
    {
        QWidget* page = frame() ? frame()->page() : nullptr;
        // A page with a store of its own stands alone under its store's provider.
        if (page && page->objectName().isEmpty()) {
            // Only a nameless page with exactly one direct child widget is looked through. With
            // several children it would be unclear which one is the page, so the empty name is
            // kept.
            const auto inner = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            if (inner.size() == 1)
                page = inner.front();
        }
        return page ? page->objectName() : QString();
    }

    // Null or hidden buttons fail here instead of being clicked. The button may be destroyed by
    // its own click, so it is not touched after that.
    void press(QAbstractButton* button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // Presses an entry of the bar the window shows.
    void pressEntry(const QString& key)
    {
        // The key must belong to the bar on show: the same exam entry is "Exam Portal" wide and
        // "ExamPortal" narrow.
        if (width() > 600)
            press(navbar()->entry(key));
        else
            press(bottomBar()->entry(key));
    }

    // Returns a copy, so a list taken before a click stays as it was and can be compared with the
    // routes afterwards.
    std::vector<Navigator::Route> routes() const { return w->navigator()->routes(); }

    // These replace the platform layers for the life of the fixture. They are built before the
    // constructor body and before any window, so no window can start on the real ones.
    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    ScopedLayer<UrlLauncher> launcher{std::make_unique<test::FakeUrlLauncher>()};
    test::FakeBackend backend;
    // Must come after the backend, because members are initialised in the order they are declared
    // and this one is built from it.
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};
    std::unique_ptr<AppWindow> w;

private:
    BuildSettings m_previous;
};

// A credential store that answers only once the test opens its gate.
class GatedSecretStore : public test::FakeSecretStore {
public:
    // A single-shot timer fires once for each start, so one opening of the gate does not repeat by
    // itself.
    GatedSecretStore() { gate.setSingleShot(true); }
    QCoro::Task<SecretResult> read(QString key) override
    {
        // The read is suspended here and the caller's event loop keeps running. A test opens the
        // gate with start(0), which takes effect only when events are processed next, and the
        // stored value is then looked up as usual.
        co_await TimerFired{&gate};
        co_return co_await FakeSecretStore::read(key);
    }
    QTimer gate;
};

TEST(NavbarProfile, ShowsTheStoredTeachersEntriesAndLetterBeforeItsTokenIsRead)
{
    // No window of the client is involved here, so the test installs the layers itself. The gate
    // stays shut until the first set of checks is done.
    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<GatedSecretStore>()};
    auto& gated = secrets.as<GatedSecretStore>();
    // As the client stores it: the token lives in the credential store, not in the file.
    auto stored = person(1);
    stored.token.clear();
    platform<KeyValueStore>().setValue(QString::fromLatin1(kUserProfileKey),
                                       QString::fromStdString(stored.toJson().dump()));

    // The app store starts without a user. What the bar shows can therefore come only from the
    // stored text, and the last check can prove that the bar did not write its profile back.
    auto store = createAppStore();
    QWidget window;
    auto* bar = new Navbar;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new StoreProvider<AppState>(store, bar));
    window.resize(1000, 100);
    window.show();
    test::settleEvents();
    // The role and letter come from the stored text at once: no student entries first.
    EXPECT_FALSE(bar->isProfileLoaded());
    EXPECT_EQ(labelsOf(bar), kTeacherLabels);
    EXPECT_EQ(bar->avatar()->letter(), QStringLiteral("A"));

    // Opening the gate completes the pending token read. The labels and the letter are compared
    // again because finishing the load must not change what was already on screen.
    gated.gate.start(0);
    ASSERT_TRUE(waitUntil([&] { return bar->isProfileLoaded(); }));
    test::settleEvents();
    EXPECT_EQ(labelsOf(bar), kTeacherLabels);
    EXPECT_EQ(bar->avatar()->letter(), QStringLiteral("A"));
    EXPECT_EQ(bar->height(), 56);
    // The root store was not touched.
    EXPECT_TRUE(store->state().userDataAppState.userData->id.isEmpty());
}

TEST(NavbarProfile, AnUnreadableStoredProfileKeepsTheEmptyOneWithAConsoleLine)
{
    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    // This text is not valid JSON, so parsing has to fail. The empty profile counts as a
    // student's, which is why the student labels are expected, and the load is never reported as
    // done.
    platform<KeyValueStore>().setValue(QString::fromLatin1(kUserProfileKey),
                                       QStringLiteral("{not a profile"));
    test::ConsoleCapture console;
    auto store = createAppStore();
    QWidget window;
    auto* bar = new Navbar;
    (new QVBoxLayout(&window))->addWidget(new StoreProvider<AppState>(store, bar));
    window.show();
    test::settleEvents();
    EXPECT_FALSE(bar->isProfileLoaded());
    EXPECT_EQ(labelsOf(bar), kStudentLabels);
    // Exactly one matching line is required: none would hide the failure, and two would mean the
    // bar reported it twice.
    EXPECT_TRUE(console.messages().filter("Navigation bar keeps the empty profile").size() == 1)
        << console.messages().join('\n').toStdString();
}

// Wide, the role test is user_type not 0; narrow it is isTeacherLogin (exactly 1).
TEST_F(NavBarsTest, EachRoleGetsItsEntriesInOrderWideAndNarrow)
{
    struct Case {
        std::int64_t userType;
        QStringList wide;
        QStringList keys;
        QStringList icons;
    };
    // User type 2 is the row that separates the two role tests. It is not 0, so the wide bar shows
    // the teacher labels; it is not 1 either, so the narrow bar shows the student keys and icons.
    const std::vector<Case> cases = {
        {0, kStudentLabels, kStudentKeys, kStudentIcons},
        {1, kTeacherLabels, kTeacherKeys, kTeacherIcons},
        {2, kTeacherLabels, kStudentKeys, kStudentIcons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userType);
        openAs(person(c.userType));
        EXPECT_EQ(labelsOf(navbar()), c.wide);
        // The frame holds one bar at a time, so each width also checks that the other bar is
        // absent.
        EXPECT_FALSE(bottomBar());
        EXPECT_EQ(navbar()->height(), 56);
        w->resize(500);
        settle();
        ASSERT_TRUE(bottomBar());
        EXPECT_FALSE(navbar());
        EXPECT_EQ(keysOf(bottomBar()), c.keys);
        EXPECT_EQ(iconsOf(bottomBar()), c.icons);
        EXPECT_EQ(bottomBar()->height(), 70 + 16);
        EXPECT_EQ(appBar()->height(), 56);
        // The selection "Home" is highlighted in both bars.
        EXPECT_EQ(highlighted(bottomBar()), QStringList{"Home"});
        // Going back to wide builds on the same store, so the selection has to survive both
        // switches.
        w->resize(1000);
        settle();
        EXPECT_EQ(emphasised(navbar()), QStringList{"Home"});
    }
}

TEST_F(NavBarsTest, APageEntrySelectsItselfAndLeavesItsPageAloneEveryPressAnew)
{
    struct Case {
        std::int64_t userType;
        int width;
        QString key;
        QString page;
    };
    // Only entries that open a page are listed. The portal entry and the student's suggestion move
    // no page and have tests of their own.
    const std::vector<Case> cases = {
        {0, 1000, "Home", "HomeScreen"},
        {0, 1000, "Calendar", "CalendarScreen"},
        {0, 1000, "Assignments", "AssignmentScreen"},
        {0, 1000, "Library", "LibraryScreen"},
        {0, 1000, "Exam Portal", "ExamPortalPlayer"},
        {1, 1000, "Courses", "MyCoursesScreen"},
        {1, 1000, "Uploads", "MyUploads"},
        {1, 1000, "Suggestion", "MainSuggestionPage"},
        {0, 500, "Home", "HomeScreen"},
        {0, 500, "Assignments", "AssignmentScreen"},
        {0, 500, "Library", "LibraryScreen"},
        {0, 500, "ExamPortal", "ExamPortalPlayer"},
        {1, 500, "Calendar", "CalendarScreen"},
        {1, 500, "Library", "MyCoursesScreen"},
        {1, 500, "Assignments", "MyUploads"},
        {1, 500, "Suggestion", "MainSuggestionPage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.key + " at " + QString::number(c.width)).toStdString());
        openAs(person(c.userType), c.width);
        // A second page on the stack gives the press something to clear away; without it, a press
        // that merely replaced the top page would pass as well.
        pushWithoutAnimation(w->navigator(), new QLabel("drill-down"));
        settle();
        ASSERT_EQ(routes().size(), 2u);

        pressEntry(c.key);
        EXPECT_EQ(state().navbarAppState.selectedButton, c.key);
        ASSERT_EQ(routes().size(), 1u);
        EXPECT_TRUE(qobject_cast<MainScaffold*>(routes().front().widget.data()));
        EXPECT_EQ(pageName(), c.page);
        // A QPointer becomes null when its widget is deleted. A raw address could not show that,
        // since a new page might be allocated at the same place.
        QPointer<QWidget> first = frame()->page();

        // Pressing the entry that is already selected must build a new page and not keep the old
        // one.
        pressEntry(c.key);
        ASSERT_EQ(routes().size(), 1u);
        EXPECT_EQ(pageName(), c.page);
        EXPECT_NE(frame()->page(), first.data());
        EXPECT_TRUE(first.isNull()); // the earlier page is gone, with any store of its own
        if (c.width > 600)
            EXPECT_EQ(emphasised(navbar()), QStringList{c.key});
        else
            EXPECT_EQ(highlighted(bottomBar()), QStringList{c.key});
    }
}

TEST_F(NavBarsTest, HomeIsForTheBarsProfileAndTheCardPagesGetThePhysicsCard)
{
    openAs(person(0, "Mira"));
    pressEntry("Home");
    // The frame's page is cast directly here, while the library and course screens below are
    // searched for as children, because those pages sit under a provider for their own store.
    auto* home = qobject_cast<HomeScreen*>(frame()->page());
    ASSERT_TRUE(home);
    EXPECT_EQ(home->profile().name, QStringLiteral("Mira"));
    EXPECT_EQ(home->profile().user_type, 0);

    pressEntry("Library");
    auto* library = frame()->page()->findChild<LibraryScreen*>();
    ASSERT_TRUE(library);
    // The selected card is in the page's own store, not in the app store, so it is looked up from
    // the screen widget.
    EXPECT_EQ(findStore<LibraryAppState>(library)->state().selectedItem, physicsCard());

    openAs(person(1), 500);
    pressEntry("Library");
    auto* courses = frame()->page()->findChild<MyCoursesScreen*>();
    ASSERT_TRUE(courses);
    EXPECT_EQ(findStore<MyCoursesAppState>(courses)->state().selectedItem, physicsCard());
}

TEST_F(NavBarsTest, StudentSuggestionWithoutAClassOpensTheDialogOverTheCurrentPage)
{
    // person() sets no class, which is the condition for the dialog. Calendar is opened first so
    // that the page underneath is recognisably not the home page.
    for (int width : {1000, 500}) {
        SCOPED_TRACE(width);
        openAs(person(0), width);
        pressEntry("Calendar");
        QPointer<QWidget> page = frame()->page();
        const QString key = width > 600 ? "Suggestion" : "StudentSuggestion";
        pressEntry(key);
        // The selection moves to the suggestion entry although the page below remains the
        // calendar, so the selected button and the visible page may differ.
        EXPECT_EQ(state().navbarAppState.selectedButton, key);
        ASSERT_EQ(routes().size(), 2u);
        EXPECT_EQ(routes().back().kind, RouteKind::Dialog);
        EXPECT_TRUE(routes().back().content->findChild<StudentSuggestion*>());
        // The same widget must still be there; a freshly built calendar page would have the right
        // name but fail this check.
        EXPECT_EQ(frame()->page(), page.data());
        EXPECT_EQ(pageName(), QStringLiteral("CalendarScreen"));
    }
}

TEST_F(NavBarsTest, PortalEntryHandsTheSiteToTheLauncherAndMovesNothing)
{
    // The fake keeps two lists: addresses it was asked to open and those it did open. They are
    // equal on success and differ when it refuses.
    auto& fake = launcher.as<test::FakeUrlLauncher>();
    for (std::int64_t userType : {0, 1}) {
        SCOPED_TRACE(userType);
        fake.asked.clear();
        openAs(person(userType));
        const auto before = routes();
        QPointer<QWidget> page = frame()->page();
        pressEntry("ULVO Portal");
        EXPECT_EQ(fake.asked, std::vector<QUrl>{QUrl(kSite)});
        EXPECT_EQ(fake.opened, fake.asked);
        ASSERT_EQ(routes().size(), before.size());
        // Equal counts alone would not notice a page replaced by another, so the id of the top
        // route is compared too.
        EXPECT_EQ(routes().back().id, before.back().id);
        EXPECT_EQ(frame()->page(), page.data());
        EXPECT_EQ(state().navbarAppState.selectedButton, QStringLiteral("ULVO Portal"));
        EXPECT_EQ(emphasised(navbar()), QStringList{"ULVO Portal"});
        // Both lists have to be empty before the next role is tried, or its addresses would be
        // added to these; the other one is cleared at the top of the loop.
        fake.opened.clear();
    }
}

TEST_F(NavBarsTest, ARefusedPortalAddressOnlyWritesTheConsoleLine)
{
    auto& fake = launcher.as<test::FakeUrlLauncher>();
    fake.refuse = true;
    openAs(person(0));
    const auto before = routes();
    // Capturing starts after the window is open, which keeps start-up messages out of the output
    // printed on failure.
    test::ConsoleCapture console;
    pressEntry("ULVO Portal");
    EXPECT_EQ(fake.asked, std::vector<QUrl>{QUrl(kSite)});
    EXPECT_TRUE(fake.opened.empty());
    EXPECT_TRUE(console.messages().contains(QStringLiteral("Could not launch ") + kSite))
        << console.messages().join('\n').toStdString();
    EXPECT_EQ(routes().size(), before.size());
    EXPECT_EQ(routes().back().id, before.back().id);
    // The refusal is reported on the console only, so no toast may appear, and the selection below
    // still changes as it does on success.
    EXPECT_TRUE(ToastHost::of(&w->window)->visibleTexts().isEmpty());
    EXPECT_EQ(state().navbarAppState.selectedButton, QStringLiteral("ULVO Portal"));
}

// The wide bar's keys are its labels; the narrow bar names four entries otherwise.
TEST_F(NavBarsTest, AWideSelectionWithoutANarrowKeyHighlightsNothingNarrow)
{
    struct Case {
        std::int64_t userType;
        QString selected;
        QStringList narrow;
    };
    // The selection is kept as a plain string and matched against the keys of whichever bar is
    // shown. "Exam Portal" does not equal the narrow "ExamPortal", so nothing lights up, whereas
    // "Calendar" is spelled the same in both bars and does.
    const std::vector<Case> cases = {
        {0, "Exam Portal", {}},
        {0, "Suggestion", {}},
        {1, "Courses", {}},
        {1, "Uploads", {}},
        {1, "Suggestion", {"Suggestion"}},
        {0, "Calendar", {"Calendar"}},
        {0, "Library", {"Library"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.selected + " of " + QString::number(c.userType)).toStdString());
        openAs(person(c.userType), 900);
        // Dispatching changes the selection alone and opens no page, so the highlight is tested
        // apart from navigation.
        w->store->dispatch(navbar::UpdateSelectedButton{c.selected});
        settle();
        EXPECT_EQ(emphasised(navbar()), QStringList{c.selected});
        // 600 is the widest size that still gives the narrow bar, so this resize also pins down
        // the boundary.
        w->resize(600);
        settle();
        ASSERT_TRUE(bottomBar());
        EXPECT_EQ(highlighted(bottomBar()), c.narrow);
    }
    // Pressed rather than dispatched: the same.
    openAs(person(0), 900);
    pressEntry("Exam Portal");
    w->resize(600);
    settle();
    EXPECT_EQ(state().navbarAppState.selectedButton, QStringLiteral("Exam Portal"));
    EXPECT_TRUE(highlighted(bottomBar()).isEmpty());
}

TEST_F(NavBarsTest, TheSelectedNarrowEntryIsAWhiteSquare)
{
    openAs(person(0), 500);
    pressEntry("Calendar");
    NavIconButton* on = bottomBar()->entry("Calendar");
    NavIconButton* off = bottomBar()->entry("Home");
    const QImage onImage = test::drawnImage(on);
    const QImage offImage = test::drawnImage(off);
    // A point of the square away from the icon in the middle.
    const QPoint edge(6, on->height() / 2);
    EXPECT_TRUE(test::nearColour(onImage.pixelColor(edge), QColor(Qt::white)));
    EXPECT_TRUE(test::nearColour(offImage.pixelColor(edge), style::kAccentBlue));
    // The icon: blue on the white square, white on the blue one.
    auto hasColour = [](const QImage& image, const QColor& colour) {
        // Scans the 16 by 16 pixels from 16 to 31 on both axes, where the icon lies, and accepts a
        // single match. Most icon pixels may be background or blended edges, so asking for more
        // would tie the test to the drawing.
        for (int y = 16; y < 32; ++y)
            for (int x = 16; x < 32; ++x)
                if (test::nearColour(image.pixelColor(x, y), colour))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(onImage, style::kAccentBlue));
    EXPECT_TRUE(hasColour(offImage, QColor(Qt::white)));
}

TEST_F(NavBarsTest, TheBackArrowShowsOnlyWithAPageBelowAndPopsIt)
{
    openAs(person(0), 500);
    EXPECT_FALSE(appBar()->showsBackArrow());
    pushWithoutAnimation(w->navigator(), new QLabel("drill-down"));
    settle();
    ASSERT_EQ(routes().size(), 2u);
    // The drill-down page brings an app bar of its own, so it is fetched after the push; the one
    // checked above belonged to the page below.
    Mobileappbar* top = appBar();
    ASSERT_TRUE(top->showsBackArrow());
    press(top->backButton());
    ASSERT_EQ(routes().size(), 1u);
    EXPECT_EQ(pageName(), QStringLiteral("HomeScreen"));
    EXPECT_FALSE(appBar()->showsBackArrow());
}

TEST_F(NavBarsTest, ProfileOnlyClosesTheMenu)
{
    openAs(person(0));
    // Moves the selection off its "Home" default, so that a menu item which wrongly reset it would
    // be noticed at the end.
    w->store->dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
    const auto before = routes();
    press(navbar()->avatar());
    ASSERT_TRUE(navbar()->menuRoute());
    ASSERT_EQ(routes().size(), before.size() + 1);
    auto* menu = qobject_cast<NavbarUserMenu*>(routes().back().content.data());
    ASSERT_TRUE(menu);
    // Under the avatar: 50 to the left of and 56 below its top-left corner.
    const QPoint avatarAt = navbar()->avatar()->mapTo(&w->window, QPoint(0, 0));
    // Kept inside the window.
    const QPoint menuAt = menu->mapTo(&w->window, QPoint(0, 0));
    EXPECT_EQ(menuAt.y(), avatarAt.y() + 56);
    // The menu is shifted left when it would pass the right edge. With an avatar at x 900 in a
    // window 1000 wide, a menu 300 wide would go to min(850, 700), which is 700.
    EXPECT_EQ(menuAt.x(), std::min(avatarAt.x() - 50, w->window.width() - menu->width()));
    EXPECT_GE(menu->profileItem()->height(), 48);
    EXPECT_GE(menu->logoutItem()->height(), 48);
    EXPECT_EQ(menu->nameLabel()->text(), QStringLiteral("Asha"));
    EXPECT_EQ(menu->avatar()->radius(), 40);

    press(menu->profileItem());
    EXPECT_FALSE(navbar()->menuRoute());
    ASSERT_EQ(routes().size(), before.size());
    EXPECT_EQ(routes().back().id, before.back().id);
    EXPECT_EQ(state().navbarAppState.selectedButton, QStringLiteral("Calendar"));
    // The stored profile must still exist, since this is what separates the profile item from
    // logging out.
    EXPECT_TRUE(platform<KeyValueStore>().value(QString::fromLatin1(kUserProfileKey)));
}

// What each new frame, page and bar looked like when it was first painted.
class FirstPaints : public QObject {
public:
    explicit FirstPaints(QWidget* window)
        : m_window(window)
    {
        // Filtering on the application sees the events of widgets that do not exist yet, which a
        // filter on one widget could not. The destructor takes it off again, so the recorder must
        // not outlive its use.
        qApp->installEventFilter(this);
    }
    ~FirstPaints() override { qApp->removeEventFilter(this); }

    struct Seen {
        QRect inWindow;
        QStringList entries; // a wide bar's
        QString letter;      // a wide bar's avatar
    };
    std::map<const QObject*, Seen> seen;

    // Gives an empty optional for a widget that has not been painted, so a test can wait on it as
    // a condition.
    std::optional<Seen> of(const QObject* widget) const
    {
        auto it = seen.find(widget);
        return it == seen.end() ? std::nullopt : std::optional<Seen>(it->second);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first paint of a widget is kept; later ones are skipped by the lookup in the
        // map. The widget check also makes the cast below valid.
        if (event->type() != QEvent::Paint || seen.count(watched) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != m_window)
            return false;
        // A filter runs before the widget gets the event, so this is the geometry and content that
        // the first frame is about to be drawn with.
        Seen s{QRect(widget->mapTo(m_window, QPoint(0, 0)), widget->size()), {}, {}};
        if (auto* bar = qobject_cast<Navbar*>(widget)) {
            s.entries = labelsOf(bar);
            s.letter = bar->avatar()->letter();
        }
        seen.emplace(watched, s);
        // Returning false passes the event on; returning true would swallow the paint and change
        // what is being observed.
        return false;
    }

private:
    QWidget* m_window;
};

// A push paints the new page where it ends up, and a teacher's bar with the teacher's entries
// and letter from its first frame on.
TEST_F(NavBarsTest, APushedPageIsFirstPaintedInPlaceUnderTheTeachersBar)
{
    openAs(person(1), 1280);
    for (const QString entry : {"Suggestion", "Home", "Calendar", "Uploads", "Courses"}) {
        SCOPED_TRACE(entry.toStdString());
        FirstPaints paints(&w->window);
        // The credential store answers only after the frames below have been painted.
        ScopedLayer<SecretStore> slow{std::make_unique<GatedSecretStore>()};
        // Clicks directly instead of through press(), because press() ends in settle(), which
        // waits for the wide bar's profile, and that cannot load while the gate is shut.
        QTest::mouseClick(navbar()->entry(entry), Qt::LeftButton);
        QWidget* pushed = frame();
        ASSERT_TRUE(pushed);
        ASSERT_TRUE(waitUntil([&] {
            return paints.of(pushed) && navbar() && paints.of(navbar()) &&
                   paints.of(frame()->page());
        }));
        // The expected places follow from the navigator's area. If it were 1280 by 800, the bar
        // would take the top 1280 by 56 and the page the remaining 744 rows starting at 56.
        const QRect area(w->navigator()->mapTo(&w->window, QPoint(0, 0)), w->navigator()->size());
        EXPECT_EQ(paints.of(pushed)->inWindow, area);
        const auto bar = *paints.of(navbar());
        EXPECT_EQ(bar.inWindow, QRect(area.topLeft(), QSize(area.width(), 56)));
        EXPECT_EQ(bar.entries, kTeacherLabels);
        EXPECT_EQ(bar.letter, QStringLiteral("A"));
        EXPECT_EQ(paints.of(frame()->page())->inWindow,
                  QRect(area.topLeft() + QPoint(0, 56), QSize(area.width(), area.height() - 56)));
        // Lets the bar's waiting read finish while this store still exists, before the loop body
        // ends and the store is taken away.
        slow.as<GatedSecretStore>().gate.start(0);
        test::settleEvents();
    }
}

// A notice only tells: the avatar under "Logging you in !!" still opens the menu.
TEST_F(NavBarsTest, AClickOnAVisibleToastReachesTheAvatarUnderIt)
{
    openAs(person(1), 1280);
    showToast(navbar(), QStringLiteral("Logging you in !!"), ToastKind::Success);
    test::settleEvents();
    const auto toasts = ToastHost::of(navbar())->visibleToasts();
    ASSERT_EQ(toasts.size(), 1u);
    const QPoint at = navbar()->avatar()->mapTo(&w->window, navbar()->avatar()->rect().center());
    const QRect toast(toasts.front()->mapTo(&w->window, QPoint(0, 0)), toasts.front()->size());
    // Guards the premise: if the toast were laid out elsewhere, the click would reach the avatar
    // anyway and the test would prove nothing.
    ASSERT_TRUE(toast.contains(at)) << "the toast does not lie over the avatar";

    // Through the window, as the pointer does: the widget under the point gets the click.
    QTest::mouseClick(w->window.windowHandle(), Qt::LeftButton, {}, at);
    settle();
    EXPECT_TRUE(navbar()->menuRoute());
    // The notice has to stay up, so the click passed through it and did not dismiss it.
    EXPECT_EQ(ToastHost::of(navbar())->visibleTexts(), QStringList{"Logging you in !!"});
}

TEST_F(NavBarsTest, TheMenuGoesWithItsBarWhenTheFrameTurnsNarrow)
{
    openAs(person(0));
    // The open menu is a route of its own above the page. When the wide bar disappears that route
    // must go too, leaving just the page.
    press(navbar()->avatar());
    ASSERT_TRUE(navbar()->menuRoute());
    w->resize(500);
    settle();
    EXPECT_EQ(routes().size(), 1u);
    EXPECT_EQ(routes().back().kind, RouteKind::Page);
}

TEST_F(NavBarsTest, LogoutFromTheMenuAndTheSheetLeavesTheSignInScreenAlone)
{
    for (int width : {1000, 500}) {
        SCOPED_TRACE(width);
        openAs(person(0), width);
        pressEntry("Calendar");
        pushWithoutAnimation(w->navigator(), new QLabel("drill-down"));
        // Gives the exam portal state values that differ from its defaults, so the comparison with
        // an empty state at the end can fail if logout skips it.
        w->store->dispatch(examportal::UpdateToken{QStringLiteral("exam-token")});
        w->store->dispatch(examportal::UpdateName{QStringLiteral("Asha")});
        w->store->dispatch(examportal::UpdateContact{QStringLiteral("98")});
        settle();
        // Checks that there is a credential to remove; otherwise the empty store after logout
        // would mean nothing.
        ASSERT_FALSE(secrets.as<test::FakeSecretStore>().entries.isEmpty());

        if (width > 600) {
            press(navbar()->avatar());
            auto* menu = qobject_cast<NavbarUserMenu*>(routes().back().content.data());
            ASSERT_TRUE(menu);
            press(menu->logoutItem());
        } else {
            press(appBar()->avatar());
            ASSERT_EQ(routes().back().kind, RouteKind::BottomSheet);
            auto* sheet = qobject_cast<ProfileSheet*>(routes().back().content.data());
            ASSERT_TRUE(sheet);
            EXPECT_EQ(sheet->height(), 200);
            EXPECT_EQ(sheet->nameLabel()->text(), QStringLiteral("Asha"));
            EXPECT_EQ(sheet->emailLabel()->text(), QStringLiteral("asha@example.com"));
            press(sheet->logoutButton());
        }
        // Logout finishes asynchronously, so the test waits for its result. Three routes, the
        // calendar, the drill-down and the menu or sheet, have to shrink to the sign-in screen
        // alone.
        ASSERT_TRUE(waitUntil([&] {
            return routes().size() == 1u &&
                   qobject_cast<LoginScreen*>(w->navigator()->topContent()) != nullptr;
        }));
        EXPECT_EQ(state().navbarAppState.selectedButton, QStringLiteral("Home"));
        EXPECT_FALSE(platform<KeyValueStore>().value(QString::fromLatin1(kUserProfileKey)));
        EXPECT_TRUE(secrets.as<test::FakeSecretStore>().entries.isEmpty());
        EXPECT_EQ(state().examPortalAppState, ExamPortalAppState{});
    }
}

TEST(AvatarLetter, IsTheFirstWholeCharacterUpperCased)
{
    // An "e" followed by a combining accent is two code units but one visible character. The
    // teacher emoji takes five code units, two joined symbols, and the thumb with its skin tone
    // four, so cutting after the first unit would break each of them.
    const QString decomposed = QStringLiteral("e\u0301lise");
    const QString teacher = QStringLiteral("\U0001F469\u200D\U0001F3EB Asha"); // woman teacher
    const QString thumbs = QStringLiteral("\U0001F44D\U0001F3FD ok");          // with a skin tone
    EXPECT_EQ(avatarLetter("asha"), "A");
    EXPECT_EQ(avatarLetter(""), "");
    EXPECT_EQ(avatarLetter(decomposed), QStringLiteral("E\u0301"));
    EXPECT_EQ(avatarLetter(teacher), QStringLiteral("\U0001F469\u200D\U0001F3EB"));
    EXPECT_EQ(avatarLetter(thumbs), QStringLiteral("\U0001F44D\U0001F3FD"));
    // Markup is treated as ordinary text, so the first character is the bracket itself.
    EXPECT_EQ(avatarLetter("<b>x</b>"), "<");
}

TEST_F(NavBarsTest, AvatarLettersInAllThreePlaces)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"asha", "A"},
        {"", ""},
        {QStringLiteral("e\u0301lise"), QStringLiteral("E\u0301")},
        {QStringLiteral("\U0001F469\u200D\U0001F3EB Asha"),
         QStringLiteral("\U0001F469\u200D\U0001F3EB")},
    };
    for (const auto& [name, letter] : cases) {
        SCOPED_TRACE(name.toStdString());
        openAs(person(0, name));
        // The name goes into the app store as well as the stored profile, so each avatar finds the
        // same one whichever source it reads.
        w->store->dispatch(userdata::UpdateUserData{person(0, name)});
        settle();
        EXPECT_EQ(navbar()->avatar()->letter(), letter);
        press(navbar()->avatar());
        auto* menu = qobject_cast<NavbarUserMenu*>(routes().back().content.data());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->avatar()->letter(), letter);
        EXPECT_EQ(menu->nameLabel()->text(), name);
        // Plain text keeps a name that looks like markup from being rendered as such.
        EXPECT_EQ(menu->nameLabel()->textFormat(), Qt::PlainText);
        // The menu is closed before the resize, so the narrow check starts from the page alone.
        menu->closeMenu();
        w->resize(500);
        settle();
        EXPECT_EQ(appBar()->avatar()->letter(), letter);
    }
}

} // namespace
} // namespace ulvo
