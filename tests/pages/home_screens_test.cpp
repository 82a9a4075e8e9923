/*
 * Opens the home page for different user types and window widths and checks which panels it
 * builds, where they stand, how they take the keyboard and how they recover after failed loads.
 * The layout tests share a fixture whose openHome replaces the window, so pointers from an earlier
 * call are dead after the next one. The outage tests run in a signed-in window with a fake host:
 * they first let the panel lists fail, then change the host's replies and watch for a reload.
 * Results arrive through the event loop, so events have to be settled or waited for before
 * widgets, routes or request counts are read.
 */
#include "app/main_scaffold.h"
#include "app/navbar.h"
#include "navigation/page_moves.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_screen.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/common/upcomingsession/upcoming_session.h"
#include "pages/home/home_screen.h"
#include "pages/home/student_home_screen.h"
#include "pages/home/teacher_home_screen.h"
#include "pages/student/library/library_screen.h"
#include "pages/student/library/library_subject.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/signed_in_window.h"
#include "support/user_actions.h"
#include "support/wait.h"
#include "support/window_fixture.h"
#include "widget/card/list_state_view.h"
#include "widget/card/ulvo_card.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace ulvo {
namespace {

using test::AppWindow;
using test::CannedReply;
using test::FakeBackend;
using test::ScopedLayer;
using test::waitUntil;

// The id and token are fixed and just the user type varies, so a difference between two homes
// built from this profile comes from that type. The profile goes straight into HomeScreen, without
// a sign-in.
LoginResponseModelResult profileOfType(int userType)
{
    LoginResponseModelResult p;
    p.id = QStringLiteral("42");
    p.token = QStringLiteral("tok-1");
    p.user_type = userType;
    return p;
}

// Members are destroyed in reverse order of declaration: the window goes first, then the hosts and
// the backend, and the replaced layers last. Keep w at the end, so that widgets being torn down
// still find the stores and the backend they were built with.
class HomeScreensTest : public ::testing::Test {
protected:
    // The backend knows no route: the start-up checks fail quietly and open nothing.
    HomeScreen* openHome(int width, int userType)
    {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist. Widgets of the earlier window are gone after this line; a test that calls
        // openHome twice must fetch its pointers again.
        w = std::make_unique<AppWindow>(width);
        auto* home = new HomeScreen(profileOfType(userType));
        pushAndRemoveUntilWithoutAnimation(w->navigator(), new MainScaffold(home));
        // Callers look for panels and measure positions as soon as this returns, so pending events
        // are run first.
        test::settleEvents();
        return home;
    }

    template <typename T> static T* panel(const QWidget* home)
    {
        // The empty name matches by type alone, at any depth. The result is null when the
        // arrangement has no such panel, and the tests rely on that to show that a panel is
        // absent.
        return home->findChild<T*>(QString(), Qt::FindChildrenRecursively);
    }

    // The names of the panels in the order they stand, top to bottom and then left to right.
    static QStringList panelOrder(const HomeLayoutPage* page)
    {
        // This is a filter and not the expected order, which comes from the positions below. A new
        // panel has to be added here by its object name, or panelOrder leaves it out without a
        // word.
        static const QStringList kPanels{
            "MyCoursesWidget",  "UpcomingClassesScreen", "UpcomingSession", "AttendanceWidget",
            "AssignmentWidget", "LibrarySubject",        "Soloclasses",     "MyUpload",
            "RatingFeedback"};
        QList<QWidget*> panels;
        for (auto* child : page->arrangement()->findChildren<QWidget*>())
            if (kPanels.contains(child->objectName()))
                panels << child;
        // Panels may have different parents, so their own positions can't be compared. Mapping to
        // the page gives them one common origin, which requires the page to be an ancestor of each
        // panel.
        auto top = [page](const QWidget* p) { return p->mapTo(page, QPoint(0, 0)); };
        // The top edge decides first and the left edge breaks ties. In the wide student home the
        // courses and the side panel both start at y 20, so the courses come first for their
        // smaller x; a panel one pixel lower would come after both.
        std::sort(panels.begin(), panels.end(), [&](const QWidget* a, const QWidget* b) {
            const QPoint pa = top(a), pb = top(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList names;
        for (const auto* p : panels)
            names << p->objectName();
        return names;
    }

    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    FakeBackend backend;
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};
    std::unique_ptr<AppWindow> w;
};

// Types 0, 1 and 5 are tried. The 5 shows that the teacher's home is not tied to type 1 but is
// also what another non-zero type gets.
TEST_F(HomeScreensTest, OnlyUserTypeZeroGetsTheStudentHome)
{
    for (const auto& [type, role] :
         {std::pair{0, "StudentHomeScreen"}, std::pair{1, "TeacherHomeScreen"},
          std::pair{5, "TeacherHomeScreen"}}) {
        HomeScreen* home = openHome(1000, type);
        ASSERT_TRUE(home->roleHome()) << type;
        EXPECT_EQ(home->roleHome()->objectName(), QString::fromLatin1(role)) << type;
        // The role's home stands inside HomeScreen and is no route of its own, so the shown screen
        // keeps the same name for both roles.
        EXPECT_EQ(w->shownScreen(), QStringLiteral("HomeScreen")) << type;
    }
}

// 700 lies between two limits: the frame is already wide, while the student's page still keeps one
// column until 840. A teacher's page would have its wide arrangement at this width, since that
// starts at 601.
TEST_F(HomeScreensTest, AStudentAt700GetsTheWideBarAboveOneColumnWithUpcomingSecond)
{
    HomeScreen* home = openHome(700, 0);
    auto* frame = qobject_cast<MainScaffold*>(w->navigator()->topContent());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isWideFrame());
    EXPECT_TRUE(frame->findChild<Navbar*>());
    auto* student = qobject_cast<StudentHomeScreen*>(home->roleHome());
    ASSERT_TRUE(student);
    EXPECT_FALSE(student->isWideArrangement());
    EXPECT_EQ(panelOrder(student),
              (QStringList{"MyCoursesWidget", "UpcomingSession", "AttendanceWidget",
                           "AssignmentWidget", "LibrarySubject"}));
    // The two upcoming panels exclude each other: one column has UpcomingSession, the wide
    // arrangement has UpcomingClassesScreen.
    EXPECT_FALSE(panel<UpcomingClassesScreen>(student));
    EXPECT_EQ(student->arrangement()->mapTo(student, QPoint(0, 0)), QPoint(20, 20));
    // One scroll for all of it, never sideways.
    EXPECT_EQ(student->scrollArea()->widget(), student->arrangement()->parentWidget());
    EXPECT_EQ(student->scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// 839 and 840 are the two sides of the limit, so a comparison off by one fails here.
TEST_F(HomeScreensTest, AStudentGetsTheSidePanelFrom840)
{
    HomeScreen* narrow = openHome(839, 0);
    // The pointer is used up here: the next openHome destroys the window this page lives in.
    EXPECT_FALSE(qobject_cast<HomeLayoutPage*>(narrow->roleHome())->isWideArrangement());

    HomeScreen* home = openHome(840, 0);
    auto* student = qobject_cast<StudentHomeScreen*>(home->roleHome());
    ASSERT_TRUE(student->isWideArrangement());
    EXPECT_FALSE(panel<UpcomingSession>(student));
    auto* side = panel<UpcomingClassesScreen>(student);
    auto* courses = panel<MyCoursesWidget>(student);
    ASSERT_TRUE(side && courses);
    // The side panel is as high as the window, so the page scrolls: the row is the width
    // inside the margins and the scroll bar; 17 between, then 9 to 3 shares.
    const int row = student->arrangement()->width() - 17;
    // The viewport's width already leaves out the scroll bar, so this holds whatever width the
    // platform's style gives the bar.
    EXPECT_EQ(student->arrangement()->width(),
              student->scrollArea()->viewport()->width() - 2 * HomeLayoutPage::kWideMargin);
    EXPECT_EQ(side->height(), w->window.height());
    // The division rounds down. With a row of 783 the courses get 587 (587.25 cut off) and the
    // side panel the remaining 196, so the two add up to the row. Taking 3/12 for the side would
    // give 195 and leave a pixel over, which is why its width is checked as the rest.
    EXPECT_EQ(courses->width(), row * 9 / 12);
    EXPECT_EQ(side->mapTo(student, QPoint(0, 0)), QPoint(20 + row * 9 / 12 + 17, 20));
    EXPECT_EQ(side->width(), row - row * 9 / 12);
    EXPECT_EQ(panelOrder(student),
              (QStringList{"MyCoursesWidget", "UpcomingClassesScreen", "AttendanceWidget",
                           "AssignmentWidget", "LibrarySubject"}));
}

// The teacher's limit is lower than the student's: 601 is wide and 600 is not. The order of the
// last two panels differs as well: RatingFeedback comes before MyUpload in the wide arrangement
// and after it in one column.
TEST_F(HomeScreensTest, ATeacherGetsTheWideArrangementFrom601)
{
    HomeScreen* home = openHome(601, 1);
    auto* teacher = qobject_cast<TeacherHomeScreen*>(home->roleHome());
    ASSERT_TRUE(teacher);
    ASSERT_TRUE(teacher->isWideArrangement());
    EXPECT_TRUE(panel<UpcomingClassesScreen>(teacher));
    EXPECT_EQ(teacher->arrangement()->mapTo(teacher, QPoint(0, 0)), QPoint(20, 20));
    EXPECT_EQ(panelOrder(teacher), (QStringList{"MyCoursesWidget", "UpcomingClassesScreen",
                                                "Soloclasses", "RatingFeedback", "MyUpload"}));

    home = openHome(600, 1);
    teacher = qobject_cast<TeacherHomeScreen*>(home->roleHome());
    EXPECT_FALSE(teacher->isWideArrangement());
    // One column has no margin here, unlike the student's at 700, which keeps 20 on the left and
    // the top.
    EXPECT_EQ(teacher->arrangement()->mapTo(teacher, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(panelOrder(teacher), (QStringList{"MyCoursesWidget", "UpcomingSession", "Soloclasses",
                                                "MyUpload", "RatingFeedback"}));
}

TEST_F(HomeScreensTest, PanelsAreMadeAgainOnlyWhenTheArrangementSwitches)
{
    HomeScreen* home = openHome(900, 0);
    // QPointer turns null when its widget is deleted. A plain pointer could not show that, and a
    // new panel might even be given the old address and look like the same one.
    QPointer<QWidget> side = panel<UpcomingClassesScreen>(home);
    QPointer<QWidget> courses = panel<MyCoursesWidget>(home);
    ASSERT_TRUE(side && courses);
    // 900 and 1200 are both on the wide side of 840, so a resize between them must keep the same
    // widgets. 700 is on the other side and rebuilds the panels, even MyCoursesWidget, which both
    // arrangements contain.
    w->resize(1200);
    EXPECT_EQ(panel<UpcomingClassesScreen>(home), side.data());
    EXPECT_EQ(panel<MyCoursesWidget>(home), courses.data());
    w->resize(700);
    EXPECT_TRUE(side.isNull());
    EXPECT_TRUE(courses.isNull());
    EXPECT_TRUE(panel<UpcomingSession>(home));
    EXPECT_TRUE(panel<MyCoursesWidget>(home));
}

TEST_F(HomeScreensTest, ViewDetailsPushesTheCoursePageOverTheHomePage)
{
    for (int type : {0, 1}) {
        openHome(1000, type);
        // findChild takes one card of the panel, and the check at the end expects it to carry the
        // first entry of the catalogue.
        auto* card = panel<MyCoursesWidget>(w->navigator()->topContent())->findChild<ULVOCard*>();
        ASSERT_TRUE(card) << type;
        QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
        test::settleEvents();
        const auto& routes = w->navigator()->routes();
        ASSERT_EQ(routes.size(), 2u) << type;
        // Route 0 is the bottom of the stack. The home must still be there with its content alive,
        // so that going back finds it and doesn't have to build it.
        auto* below = qobject_cast<MainScaffold*>(routes[0].content.data());
        auto* above = qobject_cast<MainScaffold*>(routes[1].content.data());
        ASSERT_TRUE(below && above) << type;
        EXPECT_TRUE(qobject_cast<HomeScreen*>(below->page())) << type;
        auto* course = above->page()->findChild<MyCoursesScreen*>();
        ASSERT_TRUE(course) << type;
        // The chosen course travels from the card into the new page's store. Comparing the whole
        // item also catches a page that opens with a default selection.
        EXPECT_EQ(findStore<MyCoursesAppState>(course)->state().selectedItem,
                  myCoursesCatalogue().front())
            << type;
    }
}

TEST_F(HomeScreensTest, ALibraryCardOpensTheLibraryPageForThatSubject)
{
    openHome(1000, 0);
    auto* card = panel<LibrarySubject>(w->navigator()->topContent())->findChild<ULVOCard*>();
    ASSERT_TRUE(card);
    QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(w->navigator()->routes().size(), 2u);
    auto* frame = qobject_cast<MainScaffold*>(w->navigator()->topContent());
    ASSERT_TRUE(frame);
    auto* library = frame->page()->findChild<LibraryScreen*>();
    ASSERT_TRUE(library);
    // The library page has to open on the subject of the clicked card, here physics, so the card's
    // own model must reach the page's store.
    EXPECT_EQ(findStore<LibraryAppState>(library)->state().selectedItem, physicsCard());
}

// Whether the widget looks otherwise with the keyboard focus than without it.
bool showsItsFocus(QWidget* w)
{
    // The widget must have the focus when this is called. Both pictures are taken of the same
    // widget in the same place, so a focus sign of any look counts, as long as a pixel of the
    // widget itself changes.
    const QImage focused = w->grab().toImage();
    w->clearFocus();
    test::settleEvents(1);
    const QImage plain = w->grab().toImage();
    // The focus is given back, so the widget is left as it was found. The Tab reason matters
    // because a style may draw its focus sign just for focus that came by keyboard.
    w->setFocus(Qt::TabFocusReason);
    test::settleEvents(1);
    return focused != plain;
}

// Names a widget in failure messages, for instance: QPushButton "View Details", followed by # and
// the object name if there is one.
QString describeStop(const QWidget* w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text += QStringLiteral(" \"") + b->text() + QStringLiteral("\"");
    if (!w->objectName().isEmpty())
        text += QStringLiteral(" #") + w->objectName();
    return text;
}

// Returns void because gtest's ASSERT macros need that. A failed ASSERT leaves just this helper
// and the calling test runs on, so the Tab loop checks the focus again itself.
void pressIntoFocus(Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused) << "nothing has the keyboard focus";
    QTest::keyClick(focused, key);
    test::settleEvents(2);
}

// Keyboard only: the home page starts at its first control, every Tab stop shows that it has
// the focus, Space on a card's "View Details" opens its page, and that page starts at its own
// first control rather than at the window.
TEST_F(HomeScreensTest, KeyboardOnlyEveryTabStopShowsItsFocusAndAMoveStartsAtTheNewPage)
{
    HomeScreen* home = openHome(1280, 0);
    // QApplication::focusWidget() gives a widget only while a window of the application is active,
    // so without this step the test would see null throughout.
    QApplication::setActiveWindow(&w->window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w->window));
    test::settleEvents();
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first);
    // The page, or its first control: never the bars, nor the window.
    EXPECT_TRUE(first == home || home->isAncestorOf(first)) << describeStop(first).toStdString();

    auto* courses = panel<MyCoursesWidget>(home)->findChild<ULVOCard*>();
    ASSERT_TRUE(courses);
    QPushButton* viewDetails = courses->viewDetailsButton();
    // Stays -1 if Tab does not reach the button, which then fails the lower limit checked after
    // the walk.
    int tabsToTheCard = -1;
    std::vector<QWidget*> stops;
    // The walk ends when the focus is back at the first recorded stop, which is where the first
    // Tab led and not where the focus started. With five stops the sixth Tab returns to the first,
    // and five are kept. The limit of 80 ends a walk that does not come round.
    for (int tab = 1; tab <= 80; ++tab) {
        pressIntoFocus(Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_TRUE(now) << "Tab " << tab << " left the focus nowhere";
        if (!stops.empty() && now == stops.front())
            break;
        if (now == viewDetails && tabsToTheCard < 0)
            tabsToTheCard = tab;
        stops.push_back(now);
    }
    // Eighty recorded stops mean that the loop ran out without meeting the first one again.
    ASSERT_LT(stops.size(), 80u) << "Tab never came round";
    // The stops are checked after the walk and not during it, since showsItsFocus takes the focus
    // away for a moment and could change where the next Tab leads.
    for (QWidget* stop : stops) {
        ASSERT_TRUE(stop);
        stop->setFocus(Qt::TabFocusReason);
        test::settleEvents(1);
        EXPECT_TRUE(showsItsFocus(stop)) << describeStop(stop).toStdString() << " shows no focus";
    }
    EXPECT_GE(tabsToTheCard, 1);
    EXPECT_LE(tabsToTheCard, 2);

    // Space presses the focused "View Details".
    viewDetails->setFocus(Qt::TabFocusReason);
    pressIntoFocus(Qt::Key_Space);
    ASSERT_EQ(w->navigator()->routes().size(), 2u);
    auto* frame = qobject_cast<MainScaffold*>(w->navigator()->topContent());
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->page()->findChild<MyCoursesScreen*>());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    // isAncestorOf is false for the page itself, so here the focus must be on a control inside it.
    // The check on the home above is looser and accepts the page too.
    EXPECT_TRUE(frame->page()->isAncestorOf(focused)) << describeStop(focused).toStdString();
    EXPECT_TRUE(focused->focusPolicy() & Qt::TabFocus) << describeStop(focused).toStdString();
}

// The teacher's home, reached as the sign-in and a leave reach it, while the API host is silent
// (a request gets no answer before its transfer time-out); then the host answers again.
class HomeAfterAnOutage : public ::testing::Test {
protected:
    // The default width lets gtest construct the fixture without arguments; the derived fixture
    // passes its own.
    explicit HomeAfterAnOutage(int width = 1280)
        : win(width, test::signedInUser(1))
    {
    }
    // Signed out, as a user leaves: the upcoming lists, shared by every window, start anew.
    ~HomeAfterAnOutage() override { win.signOut(); }

    // The GET paths behind the home's lists. One table serves the outage, the recovery and the
    // counting of requests, so the three can't drift apart.
    static constexpr const char* kPanels[] = {
        "/solo-lecture/latest-room", "/assignment/latest-assignment",
        "/generic/latest-completed-live-classroom", "/schedule-live-class/get-all"};

    void openHomeInTheOutage()
    {
        // The settings are shared by the whole program, so the old time-out is kept in m_timeout.
        // endTheOutage puts it back and may therefore be called only after this method; before it,
        // m_timeout is zero.
        BuildSettings settings = BuildSettings::current();
        m_timeout = settings.transferTimeout;
        settings.transferTimeout = std::chrono::milliseconds(200);
        BuildSettings::setCurrent(settings);
        // The reply trickles one byte at a time with a second between them, which is far longer
        // than the 200 ms time-out. The request ends by the time-out and not by an answer with an
        // error status, a difference the last test depends on.
        CannedReply silent;
        silent.streamedBytes = 64;
        silent.trickleBytes = 1;
        silent.tricklePause = std::chrono::seconds(1);
        for (const char* path : kPanels)
            win.backend.on("GET", path, silent);
        goHome(win.w.navigator(), test::signedInUser(1));
        // Three failure lines are enough, though four paths are silent, so an arrangement that
        // shows one list fewer passes too.
        ASSERT_TRUE(waitUntil([this] { return failureLines() >= 3; }))
            << failureLines() << " failure lines";
    }
    // The host answers again: a solo class, and nothing else to list.
    void endTheOutage()
    {
        // An empty list for the four paths. The calls after the loop then give two of them bodies
        // of their own.
        const nlohmann::ordered_json none = {{"message", "ok"},
                                             {"data", nlohmann::ordered_json::array()}};
        for (const char* path : kPanels)
            win.backend.on("GET", path, CannedReply::json(none));
        win.backend.on("GET", "/schedule-live-class/get-all",
                       CannedReply::json({{"data",
                                           {{"Ongoing", nlohmann::ordered_json::array()},
                                            {"Today", nlohmann::ordered_json::array()},
                                            {"Week", nlohmann::ordered_json::array()},
                                            {"Completed", nlohmann::ordered_json::array()}}}}));
        win.backend.on("GET", "/solo-lecture/latest-room",
                       CannedReply::json({{"message", "ok"},
                                          {"data",
                                           {{{"id", 1},
                                             {"topicId", "12"},
                                             {"topic", "Solo topic 1"},
                                             {"mentorName", "Meera Rao"},
                                             {"agenda", ""},
                                             {"description", "Notes"}}}}}));
        // The normal time-out must be back before the lists ask again; with 200 ms a slow test
        // machine could make the reload fail too.
        BuildSettings settings = BuildSettings::current();
        settings.transferTimeout = m_timeout;
        BuildSettings::setCurrent(settings);
    }
    int failureLines()
    {
        return static_cast<int>(
            test::shownWidgets(&win.w.window, ListStateView::kFailedText).size());
    }
    QWidget* window() { return &win.w.window; }

    test::SignedInWindow win;

private:
    std::chrono::milliseconds m_timeout{};
};

// The next answer of any request to the host (here the scheduling form's lecture number, over
// the home) says the host is back.
TEST_F(HomeAfterAnOutage, ItsFailedListsLoadAgainWithTheNextAnswerOfTheHost)
{
    // A failed ASSERT inside the helper ends only the helper. This wrapper ends the test as well,
    // so it doesn't go on without the failed lists it needs.
    ASSERT_NO_FATAL_FAILURE(openHomeInTheOutage());
    endTheOutage();
    // The number 4 is not checked. What counts is that a request other than the lists' own gets an
    // answer.
    win.backend.on("POST", "/lecture/get-lecture-no",
                   CannedReply::json({{"message", "ok"}, {"data", 4}}));
    ASSERT_TRUE(test::clickOn(window(), QStringLiteral("Schedule Class")));
    ASSERT_TRUE(
        test::choose(window(), QStringLiteral("Select Subject..."), QStringLiteral("PHYSICS")));
    ASSERT_TRUE(test::choose(window(), QStringLiteral("Select class level..."),
                             QStringLiteral("Level_Alpha")));
    ASSERT_TRUE(test::choose(window(), QStringLiteral("Select course type..."),
                             QStringLiteral("REGULARCLASS")));
    ASSERT_TRUE(waitUntil([this] { return failureLines() == 0; }))
        << failureLines() << " failure lines stay";
    // A list that has gone back to loading shows no failure line either, so the new content is
    // checked as well.
    EXPECT_TRUE(test::waitForShown(window(), QStringLiteral("Solo topic 1")));
}

// TEST_F can't pass constructor arguments, so the width needs a fixture of its own. 600 is the
// widest window in which the teacher's home still has one column.
class NarrowHomeAfterAnOutage : public HomeAfterAnOutage {
protected:
    NarrowHomeAfterAnOutage()
        : HomeAfterAnOutage(600)
    {
    }
};

// Back on the home from a page above it, its failed lists ask again.
TEST_F(NarrowHomeAfterAnOutage, ItsFailedListsLoadAgainWhenTheHomeIsShownAgain)
{
    ASSERT_NO_FATAL_FAILURE(openHomeInTheOutage());
    // The label "See All" alone may fit several panels, so the one near "Solo Classes" is asked
    // for.
    ASSERT_TRUE(
        test::clickOnNear(window(), QStringLiteral("See All"), QStringLiteral("Solo Classes")));
    ASSERT_TRUE(test::waitForShown(window(), QStringLiteral("Solo record")));
    // The host recovers while the other page covers the home, which makes the return by Back the
    // step under test.
    endTheOutage();
    ASSERT_TRUE(test::clickOn(window(), QStringLiteral("Back")));
    ASSERT_TRUE(waitUntil([this] { return failureLines() == 0; }))
        << failureLines() << " failure lines stay";
    EXPECT_TRUE(test::waitForShown(window(), QStringLiteral("Solo topic 1")));
}

// A list the server answered with an error status would get the same answer: back on the home
// it is not asked for again.
TEST_F(NarrowHomeAfterAnOutage, ListsAnsweredWithAnErrorStatusAreNotAskedAgainWhenShownAgain)
{
    // The host answers at once with a 404, so these lists fail without any time-out and the
    // time-out setting is left alone.
    for (const char* path : kPanels)
        win.backend.on("GET", path, CannedReply::json({{"error", "gone"}}, 404));
    goHome(win.w.navigator(), test::signedInUser(1));
    ASSERT_TRUE(waitUntil([this] { return failureLines() >= 3; }))
        << failureLines() << " failure lines";
    // Counts the requests so far to the four paths together. The backend's record keeps growing,
    // so the test compares with a count taken after the first failures.
    const auto panelRequests = [this] {
        std::size_t n = 0;
        for (const auto& r : win.backend.requests())
            for (const char* path : kPanels)
                n += r.path == path ? 1 : 0;
        return n;
    };
    const std::size_t asked = panelRequests();
    // The second round is needed: its count is taken after the first return to the home and after
    // a later page has had its answer, so a repeated request would be in by then.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(
            test::clickOnNear(window(), QStringLiteral("See All"), QStringLiteral("Solo Classes")));
        ASSERT_TRUE(test::waitForShown(window(), QStringLiteral("Solo record")));
        // The page above the home answered: what the home's return asked would be in too.
        EXPECT_EQ(panelRequests(), asked);
        ASSERT_TRUE(test::clickOn(window(), QStringLiteral("Back")));
    }
    EXPECT_GE(failureLines(), 3);
}

} // namespace
} // namespace ulvo
