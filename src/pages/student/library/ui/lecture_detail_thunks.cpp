/*
 * Loads a lecture's details in two chained requests: the lecture by its room id, then the
 * assignments of the topic id found in that answer. Each request runs as a coroutine with its own
 * ticket and puts its result into the store by a dispatch of its own. The thunks carry the widget,
 * the card and the tickets to these coroutines, and the widget is held by a guard where a thunk
 * may run later than it was made.
 */
#include "pages/student/library/ui/lecture_detail_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/ui/async_thunk.h"

#include <QPointer>

namespace ulvo {

namespace {

// The parameters are taken by value because they must live in the coroutine's frame: a reference
// to the caller's objects could dangle once the coroutine has been suspended.
QCoro::Task<> loadLecture(ThunkScope<LectureDetailAppState> scope, LectureCardModel card,
                          LectureDetailLoads loads)
{
    const auto store = scope.store;
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(
        loads.lecture, api.getLecturesDetailByRoomId(card.roomId, scope.authorization()));
    // The reply is tested for presence first, since an overtaken load yields none and there would
    // be no status to read.
    if (!reply || reply->response.statusCode != 200)
        co_return;
    // A reference into `reply`, which stays in the coroutine's frame until the end, so it is still
    // valid for the last dispatch.
    const AllLecturesData& lecture = reply->model.data;
    // The generation is held weakly; if it is gone, the assignments are skipped and the lecture is
    // still stored. Their ticket is drawn only now, so a lecture request that fails does not
    // overtake an assignment load already under way.
    if (const auto assignments = loads.assignments.lock())
        store->dispatch(lecturedetail::getAllAssignment(
            scope.widget.data(), lecture.liveClassRoom.liveClassRoomDetail.topicId,
            assignments->next(scope.widget.data())));
    store->dispatch(lecturedetail::UpdateLectureData{lecture});
}

QCoro::Task<> loadLectureAssignments(ThunkScope<LectureDetailAppState> scope, QString topicId,
                                     LoadTicket ticket)
{
    RemoteDataSourceImpl api;
    const auto reply =
        co_await loadLatest(ticket, api.getAssigmentByTopicId(topicId, scope.authorization()));
    if (!reply || reply->response.statusCode != 200)
        co_return;
    std::vector<LectureAssignmentCardModel> cards;
    cards.reserve(reply->model.data.size());
    for (const AllAssignmentModelData& a : reply->model.data)
        cards.push_back(LectureAssignmentCardModel::fromAssignment(a));
    // The new list is built in full before the dispatch, so a topic without assignments stores an
    // empty list.
    scope.store->dispatch(lecturedetail::UpdateAssignmentData{std::move(cards)});
}

} // namespace

namespace lecturedetail {

Thunk<LectureDetailAppState> initialFetchLectureDetail(QWidget* context, LectureDetailLoads loads)
{
    // The thunk may outlive the widget; the guard then gives null instead of a dangling pointer.
    QPointer<QWidget> guard(context);
    return [guard, loads](std::shared_ptr<Store<LectureDetailAppState>> store) {
        // The card is read when the thunk runs, not when it is made, so it is the one the store
        // holds at that moment.
        const LectureCardModel card = store->state().selectedItem;
        store->dispatch(showLectureDetail(guard.data(), card, loads));
    };
}

Thunk<LectureDetailAppState> showLectureDetail(QWidget* context, LectureCardModel card,
                                               LectureDetailLoads loads)
{
    return asyncThunk<LectureDetailAppState>(
        context, {.what = QStringLiteral("Lecture details")},
        [card = std::move(card), loads](ThunkScope<LectureDetailAppState> scope) {
            // The lambda is not a coroutine itself, because captures live in the closure and not
            // in a coroutine's frame. It copies `card` into the call and keeps its own, so the
            // thunk can be run again.
            return loadLecture(std::move(scope), card, loads);
        });
}

Thunk<LectureDetailAppState> getAllAssignment(QWidget* context, QString topicId, LoadTicket ticket)
{
    return asyncThunk<LectureDetailAppState>(
        context, {.what = QStringLiteral("Assignments of a lecture's topic")},
        [topicId = std::move(topicId), ticket](ThunkScope<LectureDetailAppState> scope) {
            return loadLectureAssignments(std::move(scope), topicId, ticket);
        });
}

} // namespace lecturedetail

} // namespace ulvo
