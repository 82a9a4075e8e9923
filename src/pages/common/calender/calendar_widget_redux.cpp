/*
 * Computes the calendar store's next state from an action and renders a state as text. Each known
 * action replaces one field whole and leaves the rest as they were. The reducer does not keep the
 * fields in step: after a new selected day, the dispatching code must also send that day's list.
 */
#include "pages/common/calender/calendar_widget_redux.h"

#include "base/text_form.h"

#include <QStringList>

namespace ulvo {

namespace {

QString dayText(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

QString formatText(CalendarFormat format)
{
    switch (format) {
    case CalendarFormat::Month:
        return QStringLiteral("month");
    case CalendarFormat::TwoWeeks:
        return QStringLiteral("twoWeeks");
    case CalendarFormat::Week:
        return QStringLiteral("week");
    }
    // Reached only by a value outside the enum; the text is then a null string.
    return {};
}

} // namespace

QString CalendarWidgetAppState::toString() const
{
    QStringList days;
    // The map is ordered by date, so days come out oldest first; a day reads like "2024-05-06: "
    // followed by its events, and an empty map gives "{}".
    for (const auto& [day, events] : datewiseData)
        days << dayText(day) + QStringLiteral(": ") + text::ofRecords(events, "Event");
    return text::form(
        "CalendarWidgetAppState",
        {{"datewiseData", QStringLiteral("{") + days.join(QStringLiteral(", ")) + u'}'},
         {"selectedDay", dayText(selectedDay)},
         {"focusedDay", dayText(focusedDay)},
         {"calendarFormat", formatText(calendarFormat)},
         {"calendarScreenAllEventsForADay",
          text::ofRecords(calendarScreenAllEventsForADay, "Event")}});
}

CalendarWidgetAppState calendarWidgetReducer(const CalendarWidgetAppState& state,
                                             const Action& action)
{
    using namespace calendarwidget;
    auto next = state;
    if (const auto* a = action.action_cast<UpdateCalendarScreenDayWise>())
        next.calendarScreenAllEventsForADay = a->value;
    else if (const auto* a = action.action_cast<UpdateCalendarMonthFromat>())
        next.calendarFormat = a->value;
    else if (const auto* a = action.action_cast<UpdateFocusedDay>())
        next.focusedDay = a->value;
    else if (const auto* a = action.action_cast<UpdateSelectedDay>())
        next.selectedDay = a->value;
    else if (const auto* a = action.action_cast<UpdateDateWiseData>())
        next.datewiseData = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo
