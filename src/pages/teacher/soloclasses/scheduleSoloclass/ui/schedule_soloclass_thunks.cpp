/*
 * Supplies the form's asynchronous work as thunks: loading the lecture number and the topics,
 * picking files and creating the room. The public functions at the end prepare what must be fixed
 * before the work starts, such as the load ticket or the dialog's route, and the coroutines above
 * them do the waiting. Results return to the form's store as actions. Creating a room also
 * compares the signed-in user before and after the request, and opens the room if both are the
 * same.
 */
#include "pages/teacher/soloclasses/scheduleSoloclass/ui/schedule_soloclass_thunks.h"

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/physics_course_topics_request_model.h"
#include "apiservices/multipart_upload.h"
#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/load_latest.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass.h"
#include "redux/AppState.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/dialog_route.h"
#include "widget/popups/form_state_redux.h"
#include "widget/popups/ui/class_form_thunks.h"
#include "widget/popups/ui/form_requests.h"

namespace ulvo {

namespace ss = schedulesoloclass;
using S = ScheduleSoloclassAppState;

namespace {

// A solo class's number names no subject, level or course type.
GetLectureNoRequestModel soloLectureNumberRequest(const S&)
{
    GetLectureNoRequestModel request;
    request.isSoloClass = true;
    return request;
}

// The parameters are taken by value because they must outlive the caller: a coroutine keeps its
// own copies across co_await, while a reference could dangle.
QCoro::Task<> loadSoloTopics(ThunkScope<S> scope, LoadTicket ticket)
{
    PhysicsCourseTopicsRequestModel request;
    request.secret_key = BuildSettings::current().legacySecretKey;
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(std::move(ticket), api.getAllTopics(std::move(request)));
    // Without a reply the store is left alone, so an outdated load cannot overwrite the topics of
    // a later one.
    if (!reply)
        co_return;
    // Stays empty for any status but 201 and is dispatched all the same, which clears the
    // catalogue. The id stored here is what the create request later sends as topicId.
    std::vector<ChapterTopicModel> topics;
    if (reply->response.statusCode == 201) {
        for (const auto& topic : reply->model.result)
            topics.push_back({topic.id, topic.name});
    }
    scope.store->dispatch(ss::UpdateAllTopics{std::move(topics)});
}

// The new room's id in a 201 answer; throws when the answer has none that is a whole number.
std::int64_t createdRoomId(const QByteArray& body)
{
    const json::Value answer = json::parse(body);
    json::requireObject(answer, "the created room");
    return json::reqInt(answer, "soloClassRoomId");
}

// Who sent the request: a room created for one user never opens for another.
struct Sender {
    QString id;
    QString token;
    // Compares both members, so the same id with a new token, as after signing in again, counts as
    // another sender.
    bool operator==(const Sender&) const = default;
};

Sender senderOf(const ThunkScope<S>& scope)
{
    if (!scope.root)
        return {};
    const LoginResponseModelResult user = getUserDataFromStore(scope.root->state());
    return {user.id, user.token};
}

QCoro::Task<> createRoom(ThunkScope<S> scope, DialogRoute form,
                         std::function<void(QString)> navigateToSolo)
{
    const auto store = scope.store;
    // Taken before the first co_await; read later, it would name whoever is signed in when the
    // answer arrives.
    const Sender sender = senderOf(scope);
    // The request is built from the state at this moment, so later edits in the form do not reach
    // it.
    const std::optional<UploadOutcome> sent =
        co_await classform::sendClassForm<SoloClassFormActions>(
            scope, buildSoloClassRequest(store->state()));
    if (!sent)
        co_return;
    const UploadOutcome& outcome = *sent;
    if (outcome.statusCode != 201) {
        store->dispatch(ss::UpdateIsClassLoading{false});
        form.close();
        showToast(scope.widget.data(), QStringLiteral("Failed to create soloclass"),
                  ToastKind::Warning);
        co_return;
    }
    // Read before anything changes: an answer without the id fails as a whole.
    const std::int64_t roomId = createdRoomId(outcome.body);
    store->dispatch(ss::UpdateIsClassLoading{false});
    // A changed sender skips just the navigation: the loading state has ended by then, and the
    // success toast still follows.
    if (navigateToSolo && senderOf(scope) == sender)
        navigateToSolo(QString::number(roomId));
    showToast(scope.widget.data(), QStringLiteral("SoloClass Scheduled successfully"),
              ToastKind::Success);
}

} // namespace

Thunk<S> getLectureNumberAPI(ScheduleSoloClass* form)
{
    return classform::lectureNumber<SoloClassFormActions>(form, &soloLectureNumberRequest);
}

Thunk<S> showAllTopics(ScheduleSoloClass* form)
{
    // Without a form there is no ticket to draw, so the thunk does nothing.
    if (!form)
        return [](std::shared_ptr<Store<S>>) {};
    // Drawn when the thunk is made, not when it runs, so a later call to this function outdates
    // the earlier load.
    const LoadTicket ticket = form->topicLoads().next(form);
    // The failure action here empties the topics instead of resetting a loading flag; render then
    // shows the topic field disabled.
    return asyncThunk<S>(
        form, {.clearLoading = ss::UpdateAllTopics{}, .what = QStringLiteral("Solo class topics")},
        [ticket](ThunkScope<S> scope) { return loadSoloTopics(std::move(scope), ticket); });
}

Thunk<S> pickFilesforSoloclass(QWidget* context)
{
    return classform::pickFiles<SoloClassFormActions, S>(context);
}

Thunk<S> handleCreateSoloClass(QWidget* context, std::function<void(QString)> navigateToSolo)
{
    // The form's own route, taken now: an answer after it closed closes nothing else.
    const DialogRoute form = dialogRouteOf(context);
    ThunkFailure failure{.toast = kTryAgain,
                         .kind = ToastKind::Error,
                         .clearLoading = ss::UpdateIsClassLoading{false},
                         .what = QStringLiteral("Creating the solo class")};
    // The callback is passed on as a copy, so the lambda keeps its own.
    return asyncThunk<S>(context, std::move(failure),
                         [form, navigateToSolo = std::move(navigateToSolo)](ThunkScope<S> scope) {
                             return createRoom(std::move(scope), form, navigateToSolo);
                         });
}

} // namespace ulvo
