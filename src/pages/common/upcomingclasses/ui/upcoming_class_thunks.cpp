/*
 * Fetches the upcoming-class lists and stores them. getAllUpcomingClass takes a ticket from the
 * shared upcomingLoads() before building the thunk, and loadUpcoming passes it to loadLatest,
 * which yields no reply when the answer should not land.
 */
#include "pages/common/upcomingclasses/ui/upcoming_class_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/load_latest.h"
#include "base/ui/async_thunk.h"

namespace ulvo {

namespace {

// Scope and ticket are taken by value, so they live in the coroutine across the wait.
QCoro::Task<> loadUpcoming(ThunkScope<AppState> scope, LoadTicket ticket)
{
    RemoteDataSourceImpl remote;
    const auto reply =
        co_await loadLatest(ticket, remote.getAllUpcomingClasses(scope.authorization()));
    if (!reply)
        co_return;
    const AllWeeklyLecturesData& data = reply->model.data;
    UpcomingLectureCardModel lists;
    lists.ongoing = data.ongoing;
    lists.today = data.today;
    lists.week = data.week;
    lists.completed = data.completed;
    // All four lists go in one action, so no subscriber sees a mixture of old and new.
    scope.store->dispatch(upcoming::UpdateWeeklyData{std::move(lists)});
}

} // namespace

LoadGeneration& upcomingLoads()
{
    // Created on the first call and shared by all later callers, which lets a newer request
    // supersede another panel's.
    static LoadGeneration generation;
    return generation;
}

Thunk<AppState> getAllUpcomingClass(QWidget* context)
{
    // Every panel asks for the same lists: what one shows stays until the new answer.
    const LoadTicket ticket = upcomingLoads().reload(context);
    return asyncThunk<AppState>(
        context, {.what = QStringLiteral("Upcoming classes")},
        [ticket](ThunkScope<AppState> scope) { return loadUpcoming(std::move(scope), ticket); });
}

} // namespace ulvo
