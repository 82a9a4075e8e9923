/*
 * Checks the calendar page, which loads the classes in one request, groups them by start date,
 * puts a count on each day and lists the classes of a tapped day. Replies come from a scripted
 * backend and can be held back to observe the loading state. The fixture opens the page in a
 * signed-in window and reads badges, cards and store state; tests on fixed 2024 dates first move
 * the focused day there. Failed loads change no data to wait for, so those tests count the replies
 * read instead. The last two tests build their own windows to compare widths and roles.
 */
#include "pages/common/calender/calendar_screen.h"
#include "pages/common/calender/widget/liveclass_calendar.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "support/layout_checks.h"
#include "support/pinned_zone.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/calendar/month_calendar_view.h"
#include "widget/card/list_state_view.h"
#include "widget/popups/timetableUpload/timetable_upload.h"
#include "widget/popups/viewTimetable/view_timetable.h"
#include "widget/style/circular_progress.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using Json = nlohmann::ordered_json;
using test::CannedReply;
using test::settleEvents;
using test::waitUntil;

const std::string kCalendarPath = "/schedule-live-class/get-all-calender-data";
const QDate kMay1(2024, 5, 1);

// Leaving out the end repeats the start, which suits tests that care only about the day. An empty
// start therefore makes both fields empty.
Json event(int id, const char* title, const QString& start, const QString& end = {})
{
    return {{"id", id},
            {"title", title},
            {"classType", "REGULAR"},
            {"classLevel", "Level_Alpha"},
            {"start", start.toStdString()},
            {"end", (end.isEmpty() ? start : end).toStdString()}};
}

Json answer(const Json& events)
{
    return {{"data", events}};
}

// A class at 10:00 UTC on the day.
QString on(const QDate& day)
{
    // For kMay1 this gives "2024-05-01T10:00:00Z". The explicit Z ties the class to that UTC date
    // whatever time zone the machine uses.
    return day.toString(Qt::ISODate) + QStringLiteral("T10:00:00Z");
}

// Opens the calendar in a window 1000 wide for user type 0 unless told otherwise, wide enough for
// the side panel. The helpers take the calendar as an argument because some tests open more than
// one page.
class Calendar : public ::testing::Test {
protected:
    explicit Calendar(int width = 1000, std::int64_t userType = 0)
        : win(width, test::signedInUser(userType))
    {
    }

    // Opens the page; its calendar once the first load has arrived.
    LiveclassCalendar* open()
    {
        screen = win.push(new CalendarScreen);
        LiveclassCalendar* calendar = screen->calendar();
        // A non-fatal check, because fatal assertions cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(calendar && calendar->isAttached());
        return calendar;
    }

    static const CalendarWidgetAppState& state(const LiveclassCalendar* calendar)
    {
        return findStore<CalendarWidgetAppState>(calendar)->state();
    }

    // Sends the focus change straight to the store, which turns the view to that day's month
    // without selecting the day. Tests on fixed dates need it, as the calendar starts at today.
    static void focus(LiveclassCalendar* calendar, const QDate& day)
    {
        LiveclassCalendar::dispatch(calendar, calendarwidget::UpdateFocusedDay{day});
        settleEvents();
    }

    // The badge's number on the day, or "" without a badge.
    static QString badge(const LiveclassCalendar* calendar, const QDate& day)
    {
        // Days outside the visible grid have no cell. The separate text keeps such a day from
        // passing as a day without a badge.
        MonthDayCell* cell = calendar->calendarView()->cell(day);
        if (!cell)
            return QStringLiteral("(not shown)");
        auto* marker = qobject_cast<QLabel*>(cell->marker());
        return marker ? marker->text() : QString();
    }

    // Reads one label per card, found by object name, in the order shown. Besides "title", the
    // tests use "classType" and "classLevel".
    static QStringList cards(const LiveclassCalendar* calendar, const char* field = "title")
    {
        QStringList out;
        for (QWidget* card : calendar->eventCards())
            out << card->findChild<QLabel*>(QString::fromLatin1(field))->text();
        return out;
    }

    // Clicks the centre of the day's cell, so the day must be visible in the current grid; a
    // missing cell fails the test.
    static void tap(const LiveclassCalendar* calendar, const QDate& day)
    {
        MonthDayCell* cell = calendar->calendarView()->cell(day);
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        settleEvents();
    }

    void longPress(const LiveclassCalendar* calendar, const QDate& day)
    {
        MonthDayCell* cell = calendar->calendarView()->cell(day);
        ASSERT_TRUE(cell);
        QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center());
        // Timers run on a clock moved by hand, so the press lasts long enough without real
        // waiting. The advance has to come between press and release, or the gesture would be an
        // ordinary tap.
        win.clock.as<ManualTimerSource>().advance(MonthCalendarView::kLongPress);
        QTest::mouseRelease(cell, Qt::LeftButton, {}, cell->rect().center());
        settleEvents();
    }

    // Counts requests as they were sent, whether or not the calendar has handled the answers.
    std::size_t calendarLoads() const
    {
        std::size_t n = 0;
        for (const auto& r : win.backend.requests())
            n += r.rawPath == kCalendarPath;
        return n;
    }

    test::SignedInWindow win;
    // Null until open() has run, then the page opened last.
    CalendarScreen* screen = nullptr;
};

TEST_F(Calendar, ListsEachClassUnderTheUtcDateOfAZonedStartAndTheWrittenDateOtherwise)
{
    // Ahead of UTC: 23:30 UTC on 1 May is already 2 May here.
    test::PinnedZone ahead("XST-13");
    // In this zone notation the sign is reversed, so -13 means 13 hours ahead: 23:30 UTC on 1 May
    // is 12:30 on 2 May locally. The assertion confirms that the zone took effect, without which
    // local and UTC dates might agree and hide a mistake.
    ASSERT_EQ(QDateTime(kMay1, QTime(23, 30), Qt::UTC).toLocalTime().date(), kMay1.addDays(1));
    // Expected days: "Zulu" is 1 May in UTC, and "Written" has no zone and keeps its written 1
    // May. "Offset ahead" is 01:30 minus 2 hours, so 23:30 UTC on 1 May; "Offset behind" is 23:30
    // plus 2 hours, so 01:30 UTC on 2 May. That makes three classes on 1 May and one on 2 May.
    win.backend.on(
        "GET", kCalendarPath,
        CannedReply::json(answer(Json::array({
            event(1, "Zulu", "2024-05-01T23:30:00Z", "2024-05-02T00:30:00Z"),
            event(2, "Written", "2024-05-01T23:30:00", "2024-05-02T00:30:00"),
            event(3, "Offset ahead", "2024-05-02T01:30:00+02:00", "2024-05-02T02:30:00+02:00"),
            event(4, "Offset behind", "2024-05-01T23:30:00-02:00", "2024-05-02T00:30:00-02:00"),
            event(5, "Overnight", "2024-05-03T22:00:00Z", "2024-05-04T02:00:00Z"),
        }))));
    LiveclassCalendar* calendar = open();
    ASSERT_TRUE(waitUntil([&] { return !state(calendar).datewiseData.empty(); }));
    EXPECT_EQ(win.backend.lastRequest().header("Authorization"), "Token tok-7");

    focus(calendar, kMay1);
    EXPECT_EQ(badge(calendar, kMay1), "3");
    EXPECT_EQ(badge(calendar, QDate(2024, 5, 2)), "1");
    EXPECT_EQ(badge(calendar, QDate(2024, 5, 3)), "1");
    EXPECT_EQ(badge(calendar, QDate(2024, 5, 4)), ""); // the overnight class ends there
    EXPECT_EQ(badge(calendar, QDate(2024, 5, 5)), "");

    tap(calendar, kMay1);
    // Classes of the same day keep the order they had in the reply.
    EXPECT_EQ(cards(calendar), (QStringList{"Zulu", "Written", "Offset ahead"}));
    EXPECT_EQ(cards(calendar, "classType"), (QStringList{"REGULAR", "REGULAR", "REGULAR"}));
    EXPECT_EQ(cards(calendar, "classLevel"),
              (QStringList{"Level_Alpha", "Level_Alpha", "Level_Alpha"}));
    tap(calendar, QDate(2024, 5, 2));
    EXPECT_EQ(cards(calendar), QStringList{"Offset behind"});
    // The overnight class ends on this day but is filed only under its start, so the list is
    // empty.
    tap(calendar, QDate(2024, 5, 4));
    EXPECT_TRUE(calendar->showsNoClasses());
    EXPECT_EQ(calendar->emptyText()->text(), "No classes scheduled !!");
}

TEST_F(Calendar, ACompletedLoadListsTheClassesOfTheDaySelectedWhenItLands)
{
    const QDate today = QDate::currentDate();
    // A second day in the current month, so that its cell is on show: the 2nd when today is the
    // 1st, otherwise the 1st.
    const QDate other = today.day() == 1 ? today.addDays(1) : QDate(today.year(), today.month(), 1);
    const Json both =
        answer(Json::array({event(1, "Today's", on(today)), event(2, "Other's", on(other))}));
    for (const bool tapWhileLoading : {false, true}) {
        SCOPED_TRACE(tapWhileLoading ? "a day tapped meanwhile" : "today");
        // Holding the answer leaves time to look at the loading state and, in the second round, to
        // tap another day before the data arrives.
        auto held = win.backend.hold("GET", kCalendarPath);
        LiveclassCalendar* calendar = open();
        ASSERT_TRUE(held->waitForArrivals(1));
        settleEvents();
        // The indicator, not "No classes scheduled !!", while the answer is on its way.
        EXPECT_TRUE(calendar->loadState()->indicator()->isVisible());
        EXPECT_FALSE(calendar->emptyText()->isVisible());
        EXPECT_TRUE(calendar->calendarView()->cell(today)->isSelected());
        // The tap moves the selection while there is nothing to list yet. The list must then
        // follow this day and not the one selected when the request went out.
        if (tapWhileLoading)
            tap(calendar, other);
        held->release(0, CannedReply::json(both));
        ASSERT_TRUE(waitUntil([&] { return !cards(calendar).isEmpty(); }));
        EXPECT_EQ(cards(calendar), QStringList{tapWhileLoading ? "Other's" : "Today's"});
        EXPECT_EQ(badge(calendar, today), "1");
        win.w.navigator()->popPage();
        settleEvents();
    }
}

TEST_F(Calendar, TapsSelectAndListLongPressesOnlySelectAndMonthTurnsEmptyTheList)
{
    const QDate may9(2024, 5, 9);
    win.backend.on("GET", kCalendarPath,
                   CannedReply::json(answer(
                       Json::array({event(1, "First", on(kMay1)), event(2, "Ninth", on(may9))}))));
    LiveclassCalendar* calendar = open();
    ASSERT_TRUE(waitUntil([&] { return !state(calendar).datewiseData.empty(); }));
    focus(calendar, kMay1);
    MonthCalendarView* view = calendar->calendarView();

    tap(calendar, may9);
    EXPECT_EQ(state(calendar).selectedDay, may9);
    EXPECT_TRUE(view->cell(may9)->isSelected());
    EXPECT_EQ(cards(calendar), QStringList{"Ninth"});

    // The highlight moves to 1 May while the cards still show the 9th, because only a tap
    // refreshes the list.
    longPress(calendar, kMay1);
    EXPECT_EQ(state(calendar).selectedDay, kMay1);
    EXPECT_TRUE(view->cell(kMay1)->isSelected());
    EXPECT_FALSE(view->cell(may9)->isSelected());
    EXPECT_EQ(cards(calendar), QStringList{"Ninth"});
    // The selected day again: nothing changes.
    tap(calendar, kMay1);
    EXPECT_EQ(cards(calendar), QStringList{"Ninth"});

    // Chevron to June: the list empties, the selection stays.
    QTest::mouseClick(view->nextButton(), Qt::LeftButton);
    settleEvents();
    EXPECT_EQ(view->titleLabel()->text(), "June 2024");
    // Turning the month focuses its first day, independently of the selected day.
    EXPECT_EQ(state(calendar).focusedDay, QDate(2024, 6, 1));
    EXPECT_EQ(state(calendar).selectedDay, kMay1);
    EXPECT_TRUE(calendar->showsNoClasses());
    // And back: the selected day is highlighted, a tap on it still changes nothing.
    QTest::mouseClick(view->previousButton(), Qt::LeftButton);
    settleEvents();
    EXPECT_EQ(view->titleLabel()->text(), "May 2024");
    EXPECT_TRUE(view->cell(kMay1)->isSelected());
    // The day is already selected, so the tap is ignored and the list emptied by the month turn is
    // not filled again.
    tap(calendar, kMay1);
    EXPECT_TRUE(calendar->showsNoClasses());
}

// By keyboard alone: Tab reaches the days (also after a month turn) and Space or Enter on one
// lists its classes; the chevrons and the days have names for assistive technology.
TEST_F(Calendar, TabReachesTheDaysAndSpaceOrEnterListsADaysClasses)
{
    const QDate today = QDate::currentDate();
    // The 9th, or the 10th when today is the 9th. Such a day exists in every month, has a day
    // before it in the same month and is not the day selected at the start, so pressing Space
    // makes a visible change.
    const QDate other(today.year(), today.month(), today.day() == 9 ? 10 : 9);
    win.backend.on("GET", kCalendarPath,
                   CannedReply::json(answer(Json::array({event(1, "Other", on(other))}))));
    // Without an active window there may be no focus widget, and the key presses below would have
    // no receiver.
    QApplication::setActiveWindow(&win.w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w.window));
    LiveclassCalendar* calendar = open();
    ASSERT_TRUE(waitUntil([&] { return !state(calendar).datewiseData.empty(); }));
    MonthCalendarView* view = calendar->calendarView();
    // Sends the key to whatever has the focus and returns the widget that has it afterwards, so
    // one call can both move the focus and check where it went.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        settleEvents(2);
        return QApplication::focusWidget();
    };
    // Tabs until the focus stands on `target`; false when it comes round without.
    const auto tabTo = [&](QWidget* target) {
        // The bound ends the search with false if the target is not in the tab order at all.
        for (int tab = 0; tab < 80; ++tab)
            if (press(Qt::Key_Tab) == target)
                return true;
        return false;
    };

    ASSERT_TRUE(tabTo(view->cell(other)));
    press(Qt::Key_Space);
    EXPECT_EQ(state(calendar).selectedDay, other);
    EXPECT_EQ(cards(calendar), QStringList{"Other"});
    EXPECT_EQ(QApplication::focusWidget(), view->cell(other));
    // Enter on the day before: its (no) classes.
    EXPECT_EQ(press(Qt::Key_Backtab), view->cell(other.addDays(-1)));
    press(Qt::Key_Return);
    EXPECT_EQ(state(calendar).selectedDay, other.addDays(-1));
    EXPECT_TRUE(calendar->showsNoClasses());

    // Space on the chevron turns the month; Tab goes on to the new month's first day.
    ASSERT_TRUE(tabTo(view->nextButton()));
    press(Qt::Key_Space);
    // Starting from the 1st keeps the sum exact; adding a month to the 31st could give a shorter
    // month's last day.
    const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
    EXPECT_EQ(view->shownMonth(), next);
    // The grid's weeks begin on Sunday, and its first cell may belong to the previous month. Qt
    // numbers Monday 1 to Sunday 7, so the remainder by 7 is the number of days to go back: 1 June
    // 2024 is a Saturday, 6, which leads to 26 May, while a Sunday gives 0 and stays.
    EXPECT_EQ(press(Qt::Key_Tab), view->cell(next.addDays(-(next.dayOfWeek() % 7))));

    const auto name = [](QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    EXPECT_EQ(name(view->previousButton()), QStringLiteral("Previous month"));
    EXPECT_EQ(name(view->nextButton()), QStringLiteral("Next month"));
    QAccessibleInterface* day = QAccessible::queryAccessibleInterface(view->cell(next));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->role(), QAccessible::Button);
    // The locale is fixed so that the expected name, such as "Saturday, 1 June 2024", does not
    // depend on the system's language.
    EXPECT_EQ(day->text(QAccessible::Name),
              QLocale(QLocale::English, QLocale::UnitedStates)
                  .toString(next, QStringLiteral("dddd, d MMMM yyyy")));
    ASSERT_TRUE(day->actionInterface());
    // Presses the day through the accessibility interface, which must select it just as a click or
    // Space does.
    day->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settleEvents();
    EXPECT_EQ(state(calendar).selectedDay, next);
}

TEST_F(Calendar, ADayOfANeighbouringMonthListsItsOwnClassesAndTheViewKeepsItsMonth)
{
    // May 2024 runs Wednesday to Friday: its grid starts on 28 April and ends on 1 June.
    const QDate april30(2024, 4, 30);
    const QDate june1(2024, 6, 1);
    win.backend.on("GET", kCalendarPath,
                   CannedReply::json(answer(
                       Json::array({event(1, "April", on(april30)), event(2, "May", on(kMay1)),
                                    event(3, "June", on(june1))}))));
    LiveclassCalendar* calendar = open();
    ASSERT_TRUE(waitUntil([&] { return !state(calendar).datewiseData.empty(); }));
    // A day in the middle of May, so that both focused days expected below differ from the
    // starting value.
    focus(calendar, QDate(2024, 5, 15));
    MonthCalendarView* view = calendar->calendarView();
    // The null check comes first, since the day has a cell only if the grid reaches into June.
    ASSERT_TRUE(view->cell(june1) && view->cell(june1)->isOutside());
    EXPECT_EQ(badge(calendar, june1), "1");

    struct Case {
        QDate day;
        QDate focused;
        const char* listed;
    };
    // The selection takes the tapped day, but the focus stops at the nearest day of the shown
    // month: 1 June gives 31 May and 30 April gives 1 May. That is what keeps the view on May.
    for (const Case& c : {Case{june1, QDate(2024, 5, 31), "June"}, Case{april30, kMay1, "April"}}) {
        SCOPED_TRACE(c.listed);
        tap(calendar, c.day);
        EXPECT_EQ(state(calendar).selectedDay, c.day);
        EXPECT_EQ(state(calendar).focusedDay, c.focused);
        EXPECT_EQ(view->shownMonth(), kMay1);
        EXPECT_TRUE(view->cell(c.day)->isSelected());
        EXPECT_EQ(cards(calendar), QStringList{c.listed});
    }
}

TEST_F(Calendar, OneUnreadableStartOrEndFailsTheWholeLoadAndKeepsWhatWasShown)
{
    const Json good = answer(Json::array(
        {event(1, "A", on(kMay1)), event(2, "B", on(kMay1)), event(3, "C", on(kMay1))}));
    // The empty start of "E" is unreadable. "D" is a valid class next to it and must not show up
    // either, as the reply is taken whole or not at all.
    const Json badStart = answer(Json::array({event(4, "D", on(kMay1)), event(5, "E", "")}));
    // Here the start is readable and only the end is not, which must fail the load just the same.
    const Json badEnd = answer(Json::array({event(6, "F", on(kMay1), QStringLiteral("soon"))}));

    // A fresh page shows no class, and says that the load failed.
    win.backend.on("GET", kCalendarPath, CannedReply::json(badStart));
    // Created before the page opens so that the first reply is not missed. A failed load leaves
    // the data empty as before, so only the reading of the reply shows that it is over.
    test::RepliesRead read;
    LiveclassCalendar* fresh = open();
    ASSERT_TRUE(read.waitFor(kCalendarPath, 1));
    EXPECT_TRUE(state(fresh).datewiseData.empty());
    focus(fresh, kMay1);
    EXPECT_EQ(badge(fresh, kMay1), "");
    EXPECT_TRUE(fresh->loadState()->failedLine()->isVisible());
    // A failed load must not look like a day without classes, so the failure line replaces the
    // empty text.
    EXPECT_FALSE(fresh->showsNoClasses());
    win.w.navigator()->popPage();
    settleEvents();

    // A page that had loaded keeps its badges and its list through a failed reload.
    win.backend.on("GET", kCalendarPath, CannedReply::json(good));
    LiveclassCalendar* calendar = open();
    ASSERT_TRUE(waitUntil([&] { return !state(calendar).datewiseData.empty(); }));
    focus(calendar, kMay1);
    tap(calendar, kMay1);
    ASSERT_EQ(cards(calendar), (QStringList{"A", "B", "C"}));
    // Tracks the current window width: the first round goes from 1000 to 500, the second from 500
    // back to 1000, and each crosses the point where the arrangement changes.
    int width = 1000;
    for (const Json& bad : {badStart, badEnd}) {
        win.backend.on("GET", kCalendarPath, CannedReply::json(bad));
        const std::size_t before = calendarLoads();
        test::RepliesRead reloaded;
        width = width > 600 ? 500 : 1000; // each switch of the arrangement loads again
        win.w.resize(width);
        ASSERT_TRUE(reloaded.waitFor(kCalendarPath, 1));
        EXPECT_EQ(calendarLoads(), before + 1);
        // The good reply put three classes on this day, while each bad one holds at most one valid
        // class for it, so a partly accepted reply would change the number.
        EXPECT_EQ(badge(calendar, kMay1), "3");
        EXPECT_EQ(cards(calendar), QStringList({"A", "B", "C"}));
    }
}

TEST_F(Calendar, ThePanelStandsLeftOfTheCalendarWhileWideAndEachSwitchLoadsAgain)
{
    win.backend.on("GET", kCalendarPath, CannedReply::json(answer(Json::array())));
    LiveclassCalendar* calendar = open();
    ASSERT_TRUE(waitUntil([&] { return calendarLoads() >= 1; }));
    ASSERT_TRUE(screen->panel());
    // The panel's right edge in the page's coordinates, which makes it comparable with the
    // calendar's position although the two may have different parents.
    const int panelRight = screen->panel()->mapTo(screen, QPoint(screen->panel()->width(), 0)).x();
    const QPoint calendarAt = calendar->mapTo(screen, QPoint(0, 0));
    EXPECT_EQ(calendarAt.x() - panelRight, CalendarScreen::kGap);
    EXPECT_EQ(screen->panel()->mapTo(screen, QPoint(0, 0)), QPoint(16, 16));
    EXPECT_EQ(calendar->calendarView()->firstDay(), QDate(2010, 10, 16));
    EXPECT_EQ(calendar->calendarView()->lastDay(), QDate(2030, 3, 14));

    // Opening the page loads exactly once; the count after the resizes builds on this.
    ASSERT_EQ(calendarLoads(), 1u);
    // Created after the first load was sent and before any resize, to signal the reply to the
    // reload that the switch causes.
    test::RepliesRead read;
    win.w.resize(900); // same arrangement
    win.w.resize(500);
    EXPECT_FALSE(screen->panel());
    EXPECT_EQ(calendar->mapTo(screen, QPoint(0, 0)),
              QPoint(CalendarScreen::kNarrowPadding, CalendarScreen::kNarrowPadding));
    // The switch's load is the marker: one at 900 would have gone out before it.
    ASSERT_TRUE(read.waitFor(kCalendarPath, 1));
    // One load from opening and one from the switch to the narrow arrangement; the resize to 900
    // adds none.
    EXPECT_EQ(calendarLoads(), 2u);
    EXPECT_EQ(screen->calendar(), calendar); // the same calendar and store
}

// While the month's classes are on their way an indicator turns; at every width the buttons and
// the month's arrows keep off the window's edges.
TEST(CalendarLoad, TurnsAnIndicatorWhileTheMonthLoadsAndKeepsOffTheEdgesAtEveryWidth)
{
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        // Each width gets its own window. User type 1 is needed because the upload button exists
        // only for that role.
        test::SignedInWindow win(width, test::signedInUser(1));
        const auto held = win.backend.hold("GET", kCalendarPath);
        auto* screen = win.push(new CalendarScreen);
        LiveclassCalendar* calendar = screen->calendar();
        ASSERT_TRUE(calendar);
        // The request is now waiting unanswered, so the indicator cannot disappear before it has
        // been checked.
        ASSERT_TRUE(held->waitForArrivals(1));
        settleEvents();
        ASSERT_TRUE(calendar->monthLoading());
        EXPECT_TRUE(calendar->monthLoading()->isVisible());
        EXPECT_TRUE(calendar->monthLoading()->isTurning());
        QWidget* window = &win.w.window;
        for (QWidget* control :
             std::initializer_list<QWidget*>{calendar->viewButton(), calendar->uploadButton(),
                                             calendar->calendarView()->previousButton(),
                                             calendar->calendarView()->nextButton()}) {
            EXPECT_TRUE(test::liesWithin(control, window, Qt::Horizontal));
            const QRect at = test::placeIn(control, window);
            // Both edges are measured in the window's coordinates with 8 pixels to spare; at width
            // 420 a control may reach from 8 to 412.
            EXPECT_GE(at.left(), 8) << control->objectName().toStdString();
            EXPECT_LE(at.right(), window->width() - 8) << control->objectName().toStdString();
            EXPECT_TRUE(test::textNotCut(control));
        }
        held->release(0, CannedReply::json(answer(Json::array())));
        // The indicator has to go even though the answer contains no classes.
        ASSERT_TRUE(waitUntil([&] { return !calendar->monthLoading()->isVisible(); }));
    }
}

TEST(CalendarButtons, ByRoleAndWindowWidth)
{
    struct Case {
        int width;
        std::int64_t userType;
        bool upload;
        QSize size;
        bool panel;
    };
    // Widths 600 and 599 sit on both sides of the limit for the button size: 200 by 50 at 600, 150
    // by 40 just below. The panel follows a different limit, as it is already absent at 600. The
    // upload button depends on the role alone.
    const Case cases[] = {
        {1000, 0, false, {200, 50}, true}, {1000, 1, true, {200, 50}, true},
        {600, 1, true, {200, 50}, false},  {599, 1, true, {150, 40}, false},
        {599, 0, false, {150, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " user_type " << c.userType);
        test::SignedInWindow win(c.width, test::signedInUser(c.userType));
        win.backend.on("GET", kCalendarPath, CannedReply::json(answer(Json::array())));
        auto* screen = win.push(new CalendarScreen);
        LiveclassCalendar* calendar = screen->calendar();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(screen->panel() != nullptr, c.panel);
        // Fatal because the block below uses the upload button whenever the case expects one.
        ASSERT_EQ(calendar->uploadButton() != nullptr, c.upload);
        EXPECT_EQ(calendar->viewButton()->text(), "View Time Table");
        EXPECT_EQ(calendar->viewButton()->minimumSize(), c.size);
        if (c.upload) {
            EXPECT_EQ(calendar->uploadButton()->text(), "Upload Time Table");
            EXPECT_EQ(calendar->uploadButton()->minimumSize(), c.size);
            // Upload first, then View.
            EXPECT_LT(calendar->uploadButton()->x(), calendar->viewButton()->x());
            QTest::mouseClick(calendar->uploadButton(), Qt::LeftButton);
            settleEvents();
            // The cast gives null for a different kind of dialog as well as for none, so one check
            // covers both.
            EXPECT_TRUE(qobject_cast<TimetableUpload*>(win.w.navigator()->topContent()));
            // The upload dialog has to close first, so that the next check sees the dialog opened
            // by the view button.
            win.w.navigator()->pop();
            settleEvents();
        }
        QTest::mouseClick(calendar->viewButton(), Qt::LeftButton);
        settleEvents();
        EXPECT_TRUE(qobject_cast<ViewTimetable*>(win.w.navigator()->topContent()));
    }
}

} // namespace
} // namespace ulvo
