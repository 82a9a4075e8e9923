#include "pages/examportal/ui/exam_portal_thunks.h"

#include "apiservices/remote_data_source.h"
#include "apiservices/token_authorization.h"
#include "base/load_latest.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "utils/userDetail/getUserDetail.h"

#include <QDebug>

#include <optional>

namespace ulvo {

namespace {

// The slice outlives the page, so the latest request wins whether or not its page is open.
LoadGeneration& examTokenLoads()
{
    static LoadGeneration generation;
    return generation;
}

// The answer belongs to the user who asked: after a sign-out (or a sign-in of someone else)
// it must not fill the slice with that user's token, name and number.
bool stillSignedIn(const AppState& state, const LoginResponseModelResult& asked)
{
    const LoginResponseModelResult now = getUserDataFromStore(state);
    return now.id == asked.id && now.token == asked.token;
}

QCoro::Task<> fetchExamToken(ThunkScope<AppState> scope, LoadTicket ticket)
{
    const auto& store = scope.store;
    const LoginResponseModelResult profile = getUserDataFromStore(store->state());
    // Sent also with an empty token: the backend decides.
    const QString authorization = tokenAuthorization(profile.token);
    RemoteDataSourceImpl api;
    std::optional<ServiceReply<ExamPortalResponseModel>> reply;
    try {
        reply = co_await loadLatest(ticket, api.getExamPortalToken(authorization));
    } catch (...) {
        if (!stillSignedIn(store->state(), profile)) {
            qCInfo(lcUi).noquote() << "Dropped the exam token answer: the user has signed out";
            co_return;
        }
        throw;
    }
    if (!reply)
        co_return;
    if (!stillSignedIn(store->state(), profile)) {
        qCInfo(lcUi).noquote() << "Dropped the exam token answer: the user has signed out";
        co_return;
    }
    store->dispatch(examportal::UpdateToken{reply->model.token});
    store->dispatch(examportal::UpdateName{profile.name});
    store->dispatch(examportal::UpdateContact{profile.mobile});
}

} // namespace

Thunk<AppState> getExamTokenApi(QWidget* context)
{
    const LoadTicket ticket = examTokenLoads().next();
    return asyncThunk<AppState>(
        context, {.toast = kTryAgain, .what = QStringLiteral("Exam token")},
        [ticket](ThunkScope<AppState> scope) { return fetchExamToken(std::move(scope), ticket); });
}

} // namespace ulvo
