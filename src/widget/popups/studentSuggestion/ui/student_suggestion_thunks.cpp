/*
 * Turns the dialog's store state into one feedback request and the outcome into a toast.
 * studentSuggestionapi captures the dialog's route and hands sendSuggestion to asyncThunk; the
 * coroutine reads the store, raises isLoading, awaits the backend and then closes the route or,
 * after an ApiError, lowers the flag again. That flag is both the loading state and the lock
 * against a second request.
 */
#include "widget/popups/studentSuggestion/ui/student_suggestion_thunks.h"

#include "apiservices/remote_data_source.h"
#include "apiservices/token_authorization.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "redux/AppState.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/dialog_route.h"

#include <QDebug>

namespace ulvo {

namespace {

QCoro::Task<> sendSuggestion(ThunkScope<StudentSuggestionAppState> scope, DialogRoute route)
{
    const auto& store = scope.store;
    const StudentSuggestionAppState state = store->state();
    // No co_await stands between this check and the dispatch that raises the flag, so a second run
    // cannot slip in between.
    if (state.isLoading)
        co_return;
    if (state.feedback.isEmpty()) { // blanks are a suggestion too
        showToast(scope.widget, QStringLiteral("Please insert suggestion"), ToastKind::Warning);
        co_return;
    }
    // Without a root store the request still goes out, with the fields of a default profile.
    const LoginResponseModelResult profile =
        scope.root ? getUserDataFromStore(scope.root->state()) : LoginResponseModelResult{};
    CreateStudentFeedbackRequestModel request;
    request.feedback = state.feedback;
    request.studentEmail = profile.email;
    request.studentName = profile.name;
    const QString authorization = tokenAuthorization(profile.token);
    // Raised only after the empty check, so that the early returns leave no flag to lower.
    store->dispatch(studentsuggestion::UpdateIsLoading{true});
    RemoteDataSourceImpl api;
    try {
        const auto reply = co_await api.createStudentFeedback(request, authorization);
        // Both branches fall through to the close: a 201, for instance, warns and still ends the
        // dialog.
        if (reply.response.statusCode == 200)
            showToast(scope.widget, QStringLiteral("Suggestion submitted Succesfully"),
                      ToastKind::Success);
        else
            showToast(scope.widget, kTryAgain, ToastKind::Warning);
        route.close();
    } catch (const ApiError& e) {
        qCWarning(lcUi).noquote() << "Suggestion failed:" << e.reason();
        // ApiError ends here and does not reach asyncThunk, so the flag has to be lowered by hand.
        store->dispatch(studentsuggestion::UpdateIsLoading{false});
        showToast(scope.widget, kTryAgain, ToastKind::Error);
        // Taken but unreadable closes; nothing taken keeps the text for another try.
        if (e.status() >= 200 && e.status() <= 299)
            route.close();
    }
}

} // namespace

Thunk<StudentSuggestionAppState> studentSuggestionapi(QWidget* context)
{
    const DialogRoute route = dialogRouteOf(context);
    return asyncThunk<StudentSuggestionAppState>(
        context,
        {.toast = kTryAgain,
         .clearLoading = studentsuggestion::UpdateIsLoading{false},
         .what = QStringLiteral("Suggestion")},
        [route](ThunkScope<StudentSuggestionAppState> scope) {
            return sendSuggestion(std::move(scope), route);
        });
}

} // namespace ulvo
