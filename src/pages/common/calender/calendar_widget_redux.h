#pragma once

#include "base/action.h"
#include "pages/common/calender/widget/event_data_model.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace ulvo {

// The formats a month calendar view knows; the calendar offers only the month.
enum class CalendarFormat { Month, TwoWeeks, Week };

// The calendar's own store. Days are calendar dates (no time, no zone).
struct CalendarWidgetAppState {
    // The scheduled classes of each day, in the backend's order.
    std::map<QDate, std::vector<calendar::Event>> datewiseData;
    QDate selectedDay = QDate::currentDate();
    // A day of the month the view shows.
    QDate focusedDay = QDate::currentDate();
    CalendarFormat calendarFormat = CalendarFormat::Month;
    // The classes listed under "Scheduled Event".
    std::vector<calendar::Event> calendarScreenAllEventsForADay;

    bool operator==(const CalendarWidgetAppState&) const = default;
    QString toString() const;
};

namespace calendarwidget {
struct UpdateCalendarScreenDayWise {
    std::vector<calendar::Event> value;
};
struct UpdateCalendarMonthFromat {
    CalendarFormat value = CalendarFormat::Month;
};
struct UpdateFocusedDay {
    QDate value;
};
struct UpdateSelectedDay {
    QDate value;
};
struct UpdateDateWiseData {
    std::map<QDate, std::vector<calendar::Event>> value;
};
} // namespace calendarwidget

CalendarWidgetAppState calendarWidgetReducer(const CalendarWidgetAppState& state,
                                             const Action& action);

} // namespace ulvo
