#pragma once

#include "pages/common/upcomingclasses/upcoming_classes_screen.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace ulvo {

class LiveclassCalendar;

// The calendar page. While the window is wider than 600 logical pixels: the upcoming-classes
// panel (flex 3), a 17-pixel gap and the calendar (flex 9), with a padding of 16; otherwise the
// calendar alone. One vertical scroll for all of it. The calendar and its store live as long as
// the page; each switch of the arrangement loads the calendar again (and a new panel loads its
// lists).
class CalendarScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelFlex = 3;
    static constexpr int kGap = 17;
    static constexpr int kCalendarFlex = 9;
    static constexpr int kWidePadding = 16;
    // Narrow, the buttons and the month's arrows keep off the window's edge.
    static constexpr int kNarrowPadding = 12;

    explicit CalendarScreen(QWidget* parent = nullptr);

    LiveclassCalendar* calendar() const;
    UpcomingClassesScreen* panel() const { return m_panel; } // null while narrow

private:
    void arrange();

    QVBoxLayout* m_body;
    QWidget* m_row;
    QWidget* m_calendar; // the calendar under its store
    QPointer<UpcomingClassesScreen> m_panel;
    bool m_arranged = false;
    bool m_wide = false;
};

} // namespace ulvo
