/*
 * Turns the choice of a course into store updates. showTopicsForCourse wraps loadCourse as an
 * async thunk; loadCourse stores the card as the selected item, derives a route from its name and
 * awaits the loader for that route. The loaders send their request through loadLatest with the
 * caller's ticket, map the records to cards and dispatch them as lectures or topics.
 * initialFetchTopics enters the same path with the card the state already holds.
 */
#include "pages/common/courses/ui/my_courses_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/ui/async_thunk.h"

#include <QPointer>

namespace ulvo {

namespace {

using CourseStore = std::shared_ptr<Store<MyCoursesAppState>>;

// The parameters are taken by value because the coroutine suspends: its frame must own the store
// pointer, route and token after the caller's own copies are gone. `api` lives in that frame too,
// so it outlasts its request.
QCoro::Task<> loadCourseLectures(CourseStore store, CourseRoute route, QString token,
                                 LoadTicket ticket)
{
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(
        ticket, api.getAllLecturesForCourse(route.classType, route.classLevel, token));
    // No reply means a newer load has taken over, so nothing is dispatched and that load's lists
    // stay untouched.
    if (!reply)
        co_return;
    if (reply->response.statusCode != 200) {
        store->dispatch(mycourses::updateEmptyTopicsForSelectedCourse(nullptr));
        co_return;
    }
    std::vector<LectureCardModel> cards;
    cards.reserve(reply->model.data.size());
    for (const auto& record : reply->model.data)
        cards.push_back(courseLectureCard(record));
    store->dispatch(mycourses::UpdateAllLectureForSelectedCourse{std::move(cards)});
}

QCoro::Task<> loadSoloClasses(CourseStore store, QString token, LoadTicket ticket, bool switched)
{
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(ticket, api.getAllSoloClasses(token));
    if (!reply)
        co_return;
    if (reply->response.statusCode != 200) {
        // The lists stay, unless they belong to the course shown before.
        if (switched)
            store->dispatch(mycourses::updateEmptyTopicsForSelectedCourse(nullptr));
        co_return;
    }
    std::vector<LectureCardModel> cards;
    cards.reserve(reply->model.data.size());
    for (const auto& record : reply->model.data)
        cards.push_back(soloClassCard(record));
    store->dispatch(mycourses::UpdateAllLectureForSelectedCourse{std::move(cards)});
}

QCoro::Task<> loadChapters(CourseStore store, LoadTicket ticket)
{
    PhysicsCourseTopicsRequestModel request;
    request.secret_key = BuildSettings::current().legacySecretKey;
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(ticket, api.getAllTopicsForMyCourse(request));
    if (!reply)
        co_return;
    // This route succeeds on 201, not 200 as the other two do, and the body's `status` must be
    // true as well: a 201 with `status` false empties the lists.
    if (reply->response.statusCode != 201 || !reply->model.status) {
        store->dispatch(mycourses::updateEmptyTopicsForSelectedCourse(nullptr));
        co_return;
    }
    std::vector<ULVOCardModel> cards;
    cards.reserve(reply->model.result.size());
    // Counts by index because chapterCard takes the chapter's position, from 0, besides its
    // record.
    for (std::size_t i = 0; i < reply->model.result.size(); ++i)
        cards.push_back(chapterCard(reply->model.result[i], i));
    store->dispatch(mycourses::UpdateAllTopicsForSelectedCourse{std::move(cards)});
}

QCoro::Task<> loadCourse(ThunkScope<MyCoursesAppState> scope, ULVOCardModel card, LoadTicket ticket)
{
    const CourseStore store = scope.store;
    // Must be compared before the dispatch below overwrites selectedItem; afterwards the two cards
    // would be equal and a change of course would go unnoticed.
    const bool switched = store->state().selectedItem != card;
    store->dispatch(mycourses::UpdateSelectedItem{card});
    const CourseRoute route = courseRouteFor(card.name);
    const QString token = scope.authorization();
    try {
        switch (route.kind) {
        case CourseRoute::Kind::Lectures:
            co_await loadCourseLectures(store, route, token, ticket);
            break;
        case CourseRoute::Kind::SoloClasses:
            co_await loadSoloClasses(store, token, ticket, switched);
            break;
        case CourseRoute::Kind::Chapters:
            co_await loadChapters(store, ticket);
            break;
        case CourseRoute::Kind::None:
            // This route never goes through loadLatest, so it has to check the ticket and settle
            // it by itself.
            if (ticket.isCurrent())
                store->dispatch(mycourses::updateEmptyTopicsForSelectedCourse(nullptr));
            ticket.settle(LoadState::Loaded); // nothing to ask for
            break;
        }
    } catch (...) {
        // Only a current load throws (a stale one is dropped): the lists of the course shown
        // before must not stand under this course's title.
        if (switched)
            store->dispatch(mycourses::updateEmptyTopicsForSelectedCourse(nullptr));
        // Passed on after the lists are emptied, so that whoever awaits this coroutine still
        // learns of the failure.
        throw;
    }
}

} // namespace

namespace mycourses {

Thunk<MyCoursesAppState> initialFetchTopics(QWidget* context, LoadTicket ticket)
{
    QPointer<QWidget> guard(context);
    // The selected item is read when the thunk runs, not when it is made. As loadCourse then gets
    // the card already in the state, `switched` is false and a failure leaves the lists alone.
    return [guard, ticket](std::shared_ptr<Store<MyCoursesAppState>> store) {
        const ULVOCardModel card = store->state().selectedItem;
        store->dispatch(showTopicsForCourse(guard.data(), card, ticket));
    };
}

Thunk<MyCoursesAppState> showTopicsForCourse(QWidget* context, ULVOCardModel card,
                                             LoadTicket ticket)
{
    return asyncThunk<MyCoursesAppState>(
        context, {.what = QStringLiteral("Course lists")},
        [card = std::move(card), ticket](ThunkScope<MyCoursesAppState> scope) {
            // The lambda is not mutable, so `card` is copied into the coroutine, which keeps its
            // own card however long the lambda lives.
            return loadCourse(std::move(scope), card, ticket);
        });
}

} // namespace mycourses

} // namespace ulvo
