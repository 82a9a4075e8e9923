/*
 * Supplies the live-class form's store thunks: asking for a lecture number, loading a chapter's
 * topics, picking files and sending a create or an update. The file-local coroutines do the
 * waiting, and sendThunk and showTopicsforLiveClassByChapter wrap them with the action and text to
 * use on failure. Form values are read from the store when a thunk runs, not when it is made, and
 * results go back as actions. A new topic load must take its ticket first, because the ticket
 * decides whose answer may land.
 */
#include "widget/popups/scheduleLiveclass/ui/schedule_liveclass_thunks.h"

#include "apiservices/models/library/all_topic_for_chapter_request_model.h"
#include "apiservices/multipart_upload.h"
#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/load_latest.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "navigation/navigator.h"
#include "utils/ui/toaster.h"
#include "widget/popups/form_state_redux.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"
#include "widget/popups/ui/class_form_thunks.h"
#include "widget/popups/ui/form_requests.h"

#include <QDebug>

namespace ulvo {

namespace sl = scheduleliveclass;
using LiveClassState = ScheduleLiveclassAppState;

namespace {

// The labels go out as chosen, with no lookup of ids. For "GENERAL" the course type may still be
// empty, since canAskLectureNumber asks only for a class level there.
GetLectureNoRequestModel liveLectureNumberRequest(const LiveClassState& s)
{
    GetLectureNoRequestModel request;
    request.classLevel = s.selectedClassLevel;
    request.classType = s.selectedCourseType;
    request.subjectName = s.selectedSubject;
    request.isSoloClass = false;
    return request;
}

QCoro::Task<> loadChapterTopics(ThunkScope<LiveClassState> scope, QString chapterLabel,
                                LoadTicket ticket)
{
    // Clearing the topic first means that no state pairs the new chapter with a topic of the old
    // one.
    scope.store->dispatch(sl::UpdateSelectedTopic{QString()});
    scope.store->dispatch(sl::UpdateLiveClassSelectedChapter{chapterLabel});
    const ChapterTopicModel* row = findByLabel(chapter(), chapterLabel);
    if (!row) {
        // A label that chapter() does not hold sends no request. The topics are emptied only while
        // the ticket is current, so an older call cannot wipe what a newer one loaded.
        if (ticket.isCurrent())
            scope.store->dispatch(sl::UpdateAllTopics{});
        co_return;
    }
    AllTopicsForChapterRequestModel request;
    request.secret_key = BuildSettings::current().legacySecretKey;
    request.chapter_id = row->value;
    RemoteDataSourceImpl api;
    const auto reply =
        co_await loadLatest(std::move(ticket), api.getAllTopicsByChapter(std::move(request)));
    if (!reply)
        co_return;
    // Only a 201 with a true model status fills the list. Other answers still reach the dispatch
    // below with an empty list, which removes the previous chapter's topics.
    std::vector<ChapterTopicModel> topics;
    if (reply->response.statusCode == 201 && reply->model.status) {
        for (const auto& topic : reply->model.result)
            topics.push_back({topic.id, topic.name});
    }
    scope.store->dispatch(sl::UpdateAllTopics{std::move(topics)});
}

// Closes the form's own route if it is still open; never another one.
void closeForm(const QPointer<QWidget>& form)
{
    if (!form)
        return;
    if (Navigator* nav = Navigator::of(form))
        nav->removeRouteOf(form);
}

QCoro::Task<> sendLiveClass(ThunkScope<LiveClassState> scope, LiveClassRequestKind kind,
                            std::function<void()> onDone)
{
    const auto store = scope.store;
    // The request is built once, from the state at this moment, before the first wait.
    const std::optional<UploadOutcome> sent =
        co_await classform::sendClassForm<LiveClassFormActions>(
            scope, buildLiveClassRequest(store->state(), kind));
    // Without an outcome this coroutine neither calls onDone nor closes the form, so the entries
    // stay on screen.
    if (!sent)
        co_return;
    const UploadOutcome& outcome = *sent;

    // Only 200 counts as accepted here, unlike the topic request's 201.
    const bool accepted = outcome.statusCode == 200;
    // A create closes the form whether or not it was accepted; only onDone and the toast differ.
    if (kind == LiveClassRequestKind::Create) {
        if (accepted) {
            if (onDone)
                onDone();
            showToast(scope.widget.data(), QStringLiteral("Class Scheduled successfully"),
                      ToastKind::Success);
        } else {
            showToast(scope.widget.data(), QStringLiteral("Please try again"), ToastKind::Warning);
        }
        closeForm(scope.widget);
        store->dispatch(sl::UpdateIsClassLoading{false});
        co_return;
    }
    if (accepted && onDone)
        onDone();
    store->dispatch(sl::UpdateIsClassLoading{false});
    closeForm(scope.widget);
    if (accepted)
        showToast(scope.widget.data(), QStringLiteral("Class updated successfully"),
                  ToastKind::Success);
    else
        showToast(scope.widget.data(), QStringLiteral("Please try again"), ToastKind::Warning);
}

Thunk<LiveClassState> sendThunk(QWidget* context, LiveClassRequestKind kind,
                                std::function<void()> onDone, QString otherFailure)
{
    // otherFailure is not the text for an answer with another status than 200: sendLiveClass shows
    // its own toast for that.
    ThunkFailure failure{.toast = std::move(otherFailure),
                         .kind = ToastKind::Error,
                         .clearLoading = sl::UpdateIsClassLoading{false},
                         .what = kind == LiveClassRequestKind::Create
                                     ? QStringLiteral("Scheduling the class")
                                     : QStringLiteral("Updating the class")};
    return asyncThunk<LiveClassState>(
        context, std::move(failure),
        [kind, onDone = std::move(onDone)](ThunkScope<LiveClassState> scope) {
            // onDone is passed as a copy, because the lambda is not mutable and keeps its own for
            // a further dispatch.
            return sendLiveClass(std::move(scope), kind, onDone);
        });
}

} // namespace

Thunk<LiveClassState> getLectureNumber(ScheduleLiveClass* form)
{
    // The form may be destroyed between making this thunk and running it; getLectureNumberAPI then
    // gets null instead of a dangling pointer.
    QPointer<ScheduleLiveClass> guard(form);
    return [guard](std::shared_ptr<Store<LiveClassState>> store) {
        try {
            if (canAskLectureNumber(store->state()))
                store->dispatch(getLectureNumberAPI(guard.data()));
        } catch (const std::exception& e) {
            qCWarning(lcUi).noquote() << "ERROR" << e.what();
        }
    };
}

Thunk<LiveClassState> getLectureNumberAPI(ScheduleLiveClass* form)
{
    return classform::lectureNumber<LiveClassFormActions>(form, &liveLectureNumberRequest);
}

Thunk<LiveClassState> showTopicsforLiveClassByChapter(ScheduleLiveClass* form, QString chapterLabel)
{
    if (!form)
        return [](std::shared_ptr<Store<LiveClassState>>) {};
    // The ticket is taken when the thunk is made, not when it runs, so the order of the choices
    // decides which load is the latest.
    const LoadTicket ticket = form->topicLoads().next(form);
    // This load has no loading flag, so the clearLoading slot carries an emptying of the topics
    // instead.
    return asyncThunk<LiveClassState>(
        form, {.clearLoading = sl::UpdateAllTopics{}, .what = QStringLiteral("Chapter topics")},
        [ticket, chapterLabel](ThunkScope<LiveClassState> scope) {
            return loadChapterTopics(std::move(scope), chapterLabel, ticket);
        });
}

Thunk<LiveClassState> pickFilesforliveclass(QWidget* context)
{
    return classform::pickFiles<LiveClassFormActions, LiveClassState>(context);
}

Thunk<LiveClassState> handleCreateLiveClass(QWidget* context, std::function<void()> onDone)
{
    return sendThunk(context, LiveClassRequestKind::Create, std::move(onDone),
                     QStringLiteral("Please try again"));
}

Thunk<LiveClassState> handleUpdateLiveClass(QWidget* context, std::function<void()> onDone)
{
    return sendThunk(context, LiveClassRequestKind::Update, std::move(onDone), kTryAgain);
}

} // namespace ulvo
