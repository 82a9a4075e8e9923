/*
 * Loads the scheduled classes and turns them into the calendar store's day map and day list.
 * getAllCalendarDataDateWise() starts loadCalendar(), which awaits fetchEvents() under the
 * caller's ticket and then dispatches twice: first the classes by day, then the selected day's
 * classes. Nothing is dispatched before all classes have been converted, so a failure leaves the
 * store as it was.
 */
#include "pages/common/calender/ui/calendar_thunks.h"

#include "apiservices/api_error.h"
#include "apiservices/remote_data_source.h"
#include "base/ui/async_thunk.h"
#include "pages/common/calender/widget/liveclass_calendar.h"

#include <stdexcept>

namespace ulvo {

namespace {

// The classes as events; one unreadable start or end fails the whole load, before it counts as
// answered.
QCoro::Task<std::vector<calendar::Event>> fetchEvents(QString authorization)
{
    // Lives in the coroutine's frame, so it outlasts the awaited request.
    RemoteDataSourceImpl remote;
    const auto reply = co_await remote.getAllCalendarData(std::move(authorization));
    std::vector<calendar::Event> events;
    events.reserve(reply.model.data.size());
    for (const CalendarModel& model : reply.model.data) {
        std::optional<calendar::Event> event = calendar::Event::fromCalendarModel(model);
        if (!event)
            throw ApiError(ApiError::Kind::Read, reply.response.statusCode, {},
                           QStringLiteral("a class with an unreadable start or end"));
        events.push_back(std::move(*event));
    }
    co_return events;
}

QCoro::Task<> loadCalendar(ThunkScope<CalendarWidgetAppState> scope, LoadTicket ticket)
{
    const auto events = co_await loadLatest(ticket, fetchEvents(scope.authorization()));
    if (!events)
        co_return;
    auto grouped = LiveclassCalendar::_groupEvents(*events);
    // `grouped` is passed by copy because the lookup for the list below still reads it.
    scope.store->dispatch(calendarwidget::UpdateDateWiseData{grouped});
    // The list follows the day the calendar highlights, as it is when the answer lands.
    const auto day = grouped.find(scope.store->state().selectedDay);
    // A day without classes is absent from the map; with classes on the 5th and 7th only, a
    // selected 6th gives an empty list.
    scope.store->dispatch(calendarwidget::UpdateCalendarScreenDayWise{
        day == grouped.end() ? std::vector<calendar::Event>{} : day->second});
}

} // namespace

Thunk<CalendarWidgetAppState> getAllCalendarDataDateWise(QWidget* context, LoadTicket ticket)
{
    return asyncThunk<CalendarWidgetAppState>(context, {.what = QStringLiteral("Calendar")},
                                              [ticket](ThunkScope<CalendarWidgetAppState> scope) {
                                                  return loadCalendar(std::move(scope), ticket);
                                              });
}

} // namespace ulvo
