#pragma once

#include "platform/timer_source.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class QGridLayout;
class QLabel;
class QToolButton;

namespace ulvo {

class MonthCalendarView;

// One day of the month grid: its number, a highlight for today and for the selected day, and
// the marker the view's builder made for it (if any) at its bottom. A day in the range is a Tab
// stop: Space or Enter on it counts as a tap.
class MonthDayCell : public QWidget {
    Q_OBJECT
public:
    MonthDayCell(MonthCalendarView* view, const QDate& day, bool outside, bool inRange);

    QDate day() const { return m_day; }
    // A day of the previous or next month at the grid's edge.
    bool isOutside() const { return m_outside; }
    // Inside the view's first and last day: only such a day takes taps and presses.
    bool isInRange() const { return m_inRange; }
    bool isSelected() const { return m_selected; }
    QWidget* marker() const { return m_marker; }

    void setSelected(bool selected);
    void setMarker(QWidget* marker);
    // A tap as the keyboard or assistive technology makes it.
    void press();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeMarker();
    void cancelPress();

    MonthCalendarView* m_view;
    QDate m_day;
    bool m_outside;
    bool m_inRange;
    bool m_selected = false;
    QPointer<QWidget> m_marker;
    // A press under way: its hold timer, and whether the hold already counted as a long press.
    std::unique_ptr<TimerSource::Handle> m_hold;
    bool m_pressed = false;
    bool m_held = false;
};

// A month calendar between a first and a last day: a centred "May 2024" title between chevrons
// to the previous and next month (they stop at the range's months), weekday names from Sunday,
// and one row of 70 logical pixels per week of the month shown, the neighbouring months' days
// filling the first and last week. Days outside the range are shown disabled. It keeps no
// selection of its own: the owner says which day is selected and which month to show.
//
// A tap on a day reports the day and its focused day: the day itself, or for a day of the
// neighbouring months the first or last day of the month shown (the view keeps its month). A
// press held for kLongPress (timed by the platform's TimerSource) reports a long press instead.
// The chevrons and a horizontal wheel or trackpad swipe turn the month and report the new
// focused day: the first day of that month, within the range.
class MonthCalendarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 70;
    static constexpr std::chrono::milliseconds kLongPress{500};
    // Makes the marker of a day, or null for none; the view owns what it returns.
    using MarkerBuilder = std::function<QWidget*(const QDate& day)>;

    MonthCalendarView(const QDate& firstDay, const QDate& lastDay, const QDate& focusedDay,
                      QWidget* parent = nullptr);

    QDate firstDay() const { return m_firstDay; }
    QDate lastDay() const { return m_lastDay; }
    QDate focusedDay() const { return m_focused; }
    // The first day of the month shown.
    QDate shownMonth() const { return m_month; }
    QDate selectedDay() const { return m_selected; }

    // Shows the month of the day (kept within the range); no signal.
    void setFocusedDay(const QDate& day);
    void setSelectedDay(const QDate& day);
    void setMarkerBuilder(MarkerBuilder builder);
    // Builds every shown day's marker again (the data behind them changed).
    void refreshMarkers();

    // Turns by `months` as the chevrons do; false (nothing changes) past the range's months.
    bool turnPage(int months);

    QLabel* titleLabel() const { return m_title; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QList<MonthDayCell*> cells() const { return m_cells; }
    MonthDayCell* cell(const QDate& day) const; // null when the day is not shown
    int rowCount() const { return static_cast<int>(m_cells.size()) / 7; }
    QStringList weekdayNames() const;

signals:
    void dayTapped(QDate day, QDate focusedDay);
    void dayLongPressed(QDate day);
    void pageChanged(QDate focusedDay);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class MonthDayCell;
    void cellTapped(const QDate& day);
    void cellHeld(const QDate& day);
    void rebuild();
    QDate clamp(const QDate& day) const;
    bool canShow(const QDate& monthStart) const;

    QDate m_firstDay;
    QDate m_lastDay;
    QDate m_focused;
    QDate m_month;
    QDate m_selected;
    MarkerBuilder m_markers;
    QLabel* m_title;
    QToolButton* m_previous;
    QToolButton* m_next;
    QList<QLabel*> m_weekdays;
    QGridLayout* m_grid;
    QList<MonthDayCell*> m_cells;
    // A horizontal swipe: its travel so far, and whether this gesture has turned the month.
    int m_swipe = 0;
    bool m_swipeTurned = false;
};

} // namespace ulvo
