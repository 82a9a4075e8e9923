#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/common/calender/calendar_widget_redux.h"

class QWidget;

namespace ulvo {

// Loads the signed-in user's scheduled classes into the calendar's store: the classes grouped
// by the day of their start, then the selected day's classes as the list. Any answer of the
// accepted statuses is taken. A failed request, an unreadable answer or one unreadable start or
// end ends it silently and changes nothing. Only the ticket's load lands.
Thunk<CalendarWidgetAppState> getAllCalendarDataDateWise(QWidget* context, LoadTicket ticket);

} // namespace ulvo
