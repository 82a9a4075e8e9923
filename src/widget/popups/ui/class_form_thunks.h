#pragma once

#include "apiservices/models/mycourses/get_lecture_no_request_model.h"
#include "apiservices/remote_data_source.h"
#include "base/load_latest.h"
#include "base/ui/async_thunk.h"
#include "widget/popups/class_schedule_form.h"
#include "widget/popups/form_state_redux.h"
#include "widget/popups/ui/form_requests.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The thunks both class forms run the same way; `Form` (formstate's) names the form's actions.
namespace ulvo::classform {

namespace detail {

template <typename Form, typename S>
QCoro::Task<> askLectureNumber(ThunkScope<S> scope, LoadTicket ticket,
                               GetLectureNoRequestModel request)
{
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(
        std::move(ticket), api.getLectureNumber(std::move(request), scope.authorization()));
    if (!reply)
        co_return;
    scope.store->dispatch(typename Form::LectureNo{
        formstate::nextLectureNumber(reply->response.statusCode, reply->model.data)});
}

template <typename Form, typename S> QCoro::Task<> pickFiles(ThunkScope<S> scope)
{
    const std::optional<std::vector<PlatformFile>> files = co_await pickPdfFiles(PdfPick::Several);
    if (!files)
        co_return;
    scope.store->dispatch(typename Form::PickedFiles{*files});
    scope.store->dispatch(typename Form::PickedFilesName{formstate::namesOf(*files)});
}

// Ends the form's loading state; made here, outside any coroutine, as it holds the store.
template <typename Form, typename S>
std::function<void()> stopLoading(const std::shared_ptr<Store<S>>& store)
{
    return [store] { store->dispatch(typename Form::Loading{false}); };
}

} // namespace detail

// Sends a form's request (`upload` or `error`, as its builder gave them) with the loading state
// on: a failed check shows its message and nothing goes out; otherwise the upload goes with its
// share reported. The answer, still loading; none when no answer came (loading ended, the reason
// toasted) or nothing was sent.
template <typename Form, typename S, typename Request>
QCoro::Task<std::optional<UploadOutcome>> sendClassForm(ThunkScope<S> scope, Request request)
{
    const auto store = scope.store;
    store->dispatch(typename Form::Loading{true});
    if (request.error) {
        store->dispatch(*request.error);
        co_return std::nullopt;
    }
    MultipartUpload upload = std::move(*request.upload);
    upload.authorization = scope.authorization();
    reportUploadShare(upload, store);
    const std::function<void()> stopLoading = detail::stopLoading<Form>(store);
    co_return co_await sendFormUpload(std::move(upload), scope.widget, stopLoading);
}

// The lecture number request that `request` builds from the state when the thunk runs: the
// answer's number plus one, or "0" when the backend gives no readable 200 answer. Only the
// form's latest request lands.
template <typename Form, typename S>
Thunk<S> lectureNumber(ClassScheduleForm<S>* form, GetLectureNoRequestModel (*request)(const S&))
{
    if (!form)
        return [](std::shared_ptr<Store<S>>) {};
    const LoadTicket ticket = form->lectureNumberLoads().next(form);
    return asyncThunk<S>(form,
                         {.clearLoading = typename Form::LectureNo{QStringLiteral("0")},
                          .what = QStringLiteral("Lecture number")},
                         [ticket, request](ThunkScope<S> scope) {
                             GetLectureNoRequestModel asked = request(scope.store->state());
                             return detail::askLectureNumber<Form>(std::move(scope), ticket,
                                                                   std::move(asked));
                         });
}

// Opens the file dialog for PDF files; a pick replaces the earlier picks.
template <typename Form, typename S> Thunk<S> pickFiles(QWidget* context)
{
    return asyncThunk<S>(
        context, {.what = QStringLiteral("Picking files")},
        [](ThunkScope<S> scope) { return detail::pickFiles<Form>(std::move(scope)); });
}

} // namespace ulvo::classform
