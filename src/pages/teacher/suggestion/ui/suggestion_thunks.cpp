/*
 * Makes the thunks that load a page of suggestions and delete a single one. A load gets its ticket
 * when the thunk is made, not when it runs, and ends either in three dispatches that store the
 * answer or in one that counts it as not stored. A delete marks its id, sends the request, unmarks
 * the id and, on status 200, loads the page on show again.
 */
#include "pages/teacher/suggestion/ui/suggestion_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "utils/ui/toaster.h"

#include <algorithm>

namespace ulvo::suggestion {

namespace {

// Equal to the table's kRowsShown: with a larger page the rows past the tenth would never be
// shown.
constexpr int kPageSize = 10;
MainSuggestionPage* pageOf(QWidget* context)
{
    return ancestorOf<MainSuggestionPage>(context);
}

// Loads dispatched outside a suggestions page have no newer load to give way to.
LoadTicket ticketFor(QWidget* context)
{
    // The page hands out the tickets, so loads started from different widgets inside it still
    // compete with one another.
    if (MainSuggestionPage* page = pageOf(context))
        return page->nextLoad();
    static LoadGeneration unowned;
    return unowned.next();
}

QCoro::Task<> loadPage(ThunkScope<SuggestionAppState> scope, int page, LoadTicket ticket)
{
    AllStudentFeedbackRequestModel request;
    request.limit = kPageSize;
    request.page = page;
    RemoteDataSourceImpl remote;
    const auto reply = co_await loadLatest(
        ticket, remote.getAllStudentFeedback(std::move(request), scope.authorization()));
    // A missing reply and a status other than 200 end alike: page, total and rows stay, and the
    // raised count alone makes the new state differ from the old.
    if (!reply || reply->response.statusCode != 200) {
        scope.store->dispatch(LoadNotStored{});
        co_return;
    }
    const AllStudentFeedbackResponseModel& answer = reply->model;
    scope.store->dispatch(UpdateFeedbackData{static_cast<int>(answer.totalPages)});
    // An answer for page 3 stores 4; the reload after a delete subtracts the one again and asks
    // for 3.
    scope.store->dispatch(UpdatePage{static_cast<int>(answer.page) + 1});
    scope.store->dispatch(UpdateData{answer.data});
}

QCoro::Task<> deleteOne(ThunkScope<SuggestionAppState> scope, std::int64_t id)
{
    RemoteDataSourceImpl remote;
    const auto reply = co_await remote.deleteStudentFeedback(id, scope.authorization());
    // Comes before the status check, so a refused delete also frees the row for another press.
    scope.store->dispatch(DeleteEnded{id});
    if (reply.response.statusCode != 200) {
        showToast(scope.widget.data(), kTryAgain, ToastKind::Warning);
        co_return;
    }
    // The page shown is the one before the next forward request's.
    scope.store->dispatch(getAllFeedback(scope.widget.data(), scope.store->state().page - 1));
    showToast(scope.widget.data(), QStringLiteral("Feedback Deleted Succesfully"),
              ToastKind::Success);
}

} // namespace

Thunk<SuggestionAppState> getAllFeedback(QWidget* context, int page)
{
    return getAllFeedback(context, page, ticketFor(context));
}

Thunk<SuggestionAppState> getAllFeedback(QWidget* context, int page, LoadTicket ticket)
{
    return asyncThunk<SuggestionAppState>(
        context, {.clearLoading = LoadNotStored{}, .what = QStringLiteral("Loading suggestions")},
        [page, ticket](ThunkScope<SuggestionAppState> scope) {
            return loadPage(std::move(scope), page, ticket);
        });
}

Thunk<SuggestionAppState> deleteAssignment(QWidget* context, std::int64_t id)
{
    // The row's icon goes with the rows; the reload and the toasts belong to the page.
    MainSuggestionPage* page = pageOf(context);
    Thunk<SuggestionAppState> send = asyncThunk<SuggestionAppState>(
        page ? page : context,
        {.toast = kTryAgain,
         .clearLoading = DeleteEnded{id},
         .what = QStringLiteral("Deleting a suggestion")},
        [id](ThunkScope<SuggestionAppState> scope) { return deleteOne(std::move(scope), id); });
    // One delete per row while its answer is awaited: further presses send nothing.
    return [id, send = std::move(send)](std::shared_ptr<Store<SuggestionAppState>> store) {
        // The list is read when the thunk runs, not when it is made, so a second thunk for the
        // same id finds the mark the first one left.
        if (std::ranges::find(store->state().deleting, id) != store->state().deleting.end())
            return;
        store->dispatch(DeleteStarted{id});
        // The pointer is moved only here, as the check and the dispatch above still need it.
        send(std::move(store));
    };
}

} // namespace ulvo::suggestion
