/*
 * Shows a month calendar in a test window and checks its grid, its date limits and its gestures.
 * Clicks, presses and wheel events go to the view or its day cells, and signal spies record the
 * taps, long presses and page turns that come out. Long presses run on a manual clock, so no test
 * waits in real time. Dates set from code move the view without a page signal, while a user's turn
 * emits one.
 */
#include "platform/timer_source.h"
#include "support/window_fixture.h"
#include "widget/calendar/month_calendar_view.h"
#include "widget_window.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::TestWindow;

// Both limits fall inside a month, so the first and last pages each hold days that are in the
// month but out of range.
const QDate kFirst(2010, 10, 16);
const QDate kLast(2030, 3, 14);

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

// The angle is in eighths of a degree, 120 for one notch of a common wheel; x is the horizontal
// part. The phase tells a trackpad gesture from single notches, which have none.
void wheel(QWidget* widget, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    const QPointF at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      phase, false);
    QApplication::sendEvent(widget, &event);
}

TEST(MonthCalendarView, WeeksFromSundayInRowsOf70)
{
    struct Case {
        QDate day;
        const char* title;
        int rows;
        QDate firstShown;
    };
    // Rows follow from the days before the 1st plus the length of the month. May 2024 starts on a
    // Wednesday: 3 + 31 = 34 days need 5 rows. February 2026 starts on a Sunday and fills exactly
    // 4, and March 2025 starts on a Saturday: 6 + 31 = 37 need 6.
    const Case cases[] = {
        {QDate(2024, 5, 20), "May 2024", 5, QDate(2024, 4, 28)},
        {QDate(2026, 2, 10), "February 2026", 4, QDate(2026, 2, 1)},
        {QDate(2025, 3, 31), "March 2025", 6, QDate(2025, 2, 23)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestWindow window(800);
        auto* view = window.add(new MonthCalendarView(kFirst, kLast, c.day));
        window.addStretch();
        ASSERT_TRUE(window.show());
        EXPECT_EQ(view->weekdayNames(),
                  (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
        EXPECT_EQ(view->titleLabel()->text(), c.title);
        EXPECT_EQ(view->rowCount(), c.rows);
        EXPECT_EQ(view->cells().front()->day(), c.firstShown);
        // The first cell belongs to another month unless the 1st is itself a Sunday, as in
        // February 2026.
        EXPECT_TRUE(view->cells().front()->isOutside() == (c.firstShown.day() != 1));
        for (MonthDayCell* cell : view->cells())
            EXPECT_EQ(cell->height(), MonthCalendarView::kRowHeight);
        // The title is centred between the chevrons.
        const QRect title = view->titleLabel()->geometry();
        EXPECT_NEAR(title.center().x(), view->width() / 2, 2);
    }
}

TEST(MonthCalendarView, DaysAndMonthsOutsideTheRangeCannotBeReached)
{
    TestWindow window(800);
    auto* view = window.add(new MonthCalendarView(kFirst, kLast, QDate(2010, 10, 20)));
    window.addStretch();
    ASSERT_TRUE(window.show());
    QSignalSpy taps(view, &MonthCalendarView::dayTapped);
    QSignalSpy pages(view, &MonthCalendarView::pageChanged);

    EXPECT_EQ(view->titleLabel()->text(), "October 2010");
    EXPECT_FALSE(view->previousButton()->isEnabled());
    EXPECT_TRUE(view->nextButton()->isEnabled());
    EXPECT_FALSE(view->turnPage(-1));
    // A notch this way asks for the previous month. There is none in range, so it must emit
    // nothing, which the page count further down confirms.
    wheel(view, {120, 0});
    MonthDayCell* before = view->cell(QDate(2010, 10, 15));
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->isInRange());
    EXPECT_FALSE(before->isEnabled());
    click(before);
    EXPECT_EQ(taps.count(), 0);
    click(view->cell(kFirst));
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(taps.at(0).at(0).toDate(), kFirst);

    // The day is pulled back to the last allowed one, 14 March 2030, so the view shows that month
    // and the next button is disabled.
    view->setFocusedDay(QDate(2031, 1, 1)); // kept within the range
    EXPECT_EQ(view->titleLabel()->text(), "March 2030");
    EXPECT_FALSE(view->nextButton()->isEnabled());
    EXPECT_FALSE(view->turnPage(1));
    EXPECT_FALSE(view->cell(QDate(2030, 3, 15))->isEnabled());
    EXPECT_TRUE(view->cell(kLast)->isEnabled());
    // Neither the refused turns nor the move by setFocusedDay may emit a page change.
    EXPECT_EQ(pages.count(), 0);

    // Turning into the first month focuses the range's first day, not the month's.
    view->setFocusedDay(QDate(2010, 11, 5));
    click(view->previousButton());
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).toDate(), kFirst);
}

TEST(MonthCalendarView, AHeldPressIsALongPressTimedByThePlatformClock)
{
    // Installed before the view exists and declared before the window, so it also outlives the
    // view. Time then moves just by the calls to advance.
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    auto& time = clock.as<ManualTimerSource>();
    TestWindow window(800);
    auto* view = window.add(new MonthCalendarView(kFirst, kLast, QDate(2024, 5, 1)));
    window.addStretch();
    ASSERT_TRUE(window.show());
    QSignalSpy taps(view, &MonthCalendarView::dayTapped);
    QSignalSpy holds(view, &MonthCalendarView::dayLongPressed);
    MonthDayCell* cell = view->cell(QDate(2024, 5, 10));
    const QPoint centre = cell->rect().center();

    QTest::mousePress(cell, Qt::LeftButton, {}, centre);
    // One millisecond short of the limit must not count; the next millisecond completes the hold,
    // while the button is still down.
    time.advance(MonthCalendarView::kLongPress - std::chrono::milliseconds(1));
    EXPECT_EQ(holds.count(), 0);
    time.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(holds.count(), 1);
    EXPECT_EQ(holds.at(0).at(0).toDate(), QDate(2024, 5, 10));
    QTest::mouseRelease(cell, Qt::LeftButton, {}, centre);
    // The release that ends a long press must not be taken for a tap as well.
    EXPECT_EQ(taps.count(), 0);

    // A quick press and release is a tap; a press that leaves the day is neither.
    QTest::mousePress(cell, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(cell, Qt::LeftButton, {}, centre);
    ASSERT_EQ(taps.count(), 1);
    // The tap signal carries two dates; the second is the day that was pressed.
    EXPECT_EQ(taps.at(0).at(1).toDate(), QDate(2024, 5, 10));
    QTest::mousePress(cell, Qt::LeftButton, {}, centre);
    // The point (-20, -20) lies outside the cell. Leaving it cancels the press, so neither the
    // full hold time nor the release may add to the counts.
    QTest::mouseMove(cell, QPoint(-20, -20));
    time.advance(MonthCalendarView::kLongPress);
    QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(taps.count(), 1);
    EXPECT_EQ(holds.count(), 1);
}

TEST(MonthCalendarView, AHorizontalSwipeTurnsTheMonthOncePerGesture)
{
    TestWindow window(800);
    auto* view = window.add(new MonthCalendarView(kFirst, kLast, QDate(2024, 5, 20)));
    window.addStretch();
    ASSERT_TRUE(window.show());
    QSignalSpy pages(view, &MonthCalendarView::pageChanged);

    wheel(view, {0, -120}); // vertical: for the page around it
    EXPECT_EQ(pages.count(), 0);
    wheel(view, {-120, 0}); // a tilt wheel notch to the left
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).toDate(), QDate(2024, 6, 1));
    // The opposite notch turns back from June to May, so the gesture below starts from May again.
    wheel(view, {120, 0});
    EXPECT_EQ(view->shownMonth(), QDate(2024, 5, 1));

    // A trackpad gesture with its momentum turns once.
    pages.clear();
    // The updates add up to far more than one notch, -480 in all with the first event, and
    // momentum follows after the end. Still the view may go just from May to June.
    wheel(view, {-40, 0}, Qt::ScrollBegin);
    wheel(view, {-60, 0}, Qt::ScrollUpdate);
    wheel(view, {-80, 0}, Qt::ScrollUpdate);
    wheel(view, {-300, 0}, Qt::ScrollUpdate);
    wheel(view, {0, 0}, Qt::ScrollEnd);
    wheel(view, {-200, 0}, Qt::ScrollMomentum);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(view->shownMonth(), QDate(2024, 6, 1));
}

} // namespace
} // namespace ulvo
