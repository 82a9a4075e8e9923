/*
 * Sends the rating held in the state to the backend. rateClass looks up the dialog's route and
 * wraps sendRating as an async thunk; sendRating works from one snapshot of the state, sets the
 * loading flag, posts, and then either closes the route or clears the flag for another try.
 */
#include "widget/popups/rating/ui/rating_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "utils/ui/toaster.h"
#include "widget/popups/dialog_route.h"

#include <QDebug>

#include <cmath>

namespace ulvo {

namespace {

bool answeredWithSuccess(const ApiError& e)
{
    return e.status() >= 200 && e.status() <= 299;
}

QCoro::Task<> sendRating(ThunkScope<RatingAppState> scope, DialogRoute route)
{
    const auto& store = scope.store;
    const RatingAppState state = store->state();
    // The flag is set below with no co_await in between, so a second dispatch finds it set and
    // ends here.
    if (state.isLoading)
        co_return;
    RatingTopicRequestModel request;
    // trunc drops the half star: 3.5 goes out as 3.
    request.rating = static_cast<std::int64_t>(std::trunc(state.rating)); // whole stars
    request.topicId = state.feedbackId;
    request.feedback = state.feedback;
    store->dispatch(rating::UpdateIsLoading{true});
    RemoteDataSourceImpl api;
    try {
        const auto reply = co_await api.postTopicRating(request, scope.authorization());
        // A reply with another status, such as 201, falls through to the error toast.
        if (reply.response.statusCode == 200) {
            showToast(scope.widget, QStringLiteral("Feedback created successfully"),
                      ToastKind::Success);
            route.close();
            co_return;
        }
        store->dispatch(rating::UpdateIsLoading{false});
        showToast(scope.widget, kTryAgain, ToastKind::Error);
    } catch (const ApiError& e) {
        qCWarning(lcUi).noquote() << "Rating failed:" << e.reason();
        store->dispatch(rating::UpdateIsLoading{false});
        if (answeredWithSuccess(e)) {
            route.close(); // taken, but the answer did not read
            co_return;
        }
        // Nothing was taken: the stars and the text stay for another try.
        showToast(scope.widget, kTryAgain, ToastKind::Error);
    }
}

} // namespace

Thunk<RatingAppState> rateClass(QWidget* context)
{
    // Looked up before the coroutine starts and captured by value, so sendRating needs no lookup
    // after its wait.
    const DialogRoute route = dialogRouteOf(context);
    return asyncThunk<RatingAppState>(
        context,
        {.toast = kTryAgain,
         .clearLoading = rating::UpdateIsLoading{false},
         .what = QStringLiteral("Rating")},
        [route](ThunkScope<RatingAppState> scope) { return sendRating(std::move(scope), route); });
}

} // namespace ulvo
