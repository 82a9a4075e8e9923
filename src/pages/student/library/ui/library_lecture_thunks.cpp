/*
 * Loads the lectures of one library topic into the page's store. The topic is stored before the
 * request and the card list after it, so the two actions are separated by the wait. A failed
 * request ends as an empty list, while an overtaken one leaves the list as it is.
 */
#include "pages/student/library/ui/library_lecture_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "pages/common/courses/topiclecture/ui/topic_lecture_thunks.h"

#include <QPointer>

namespace ulvo {

namespace {

using LectureStore = std::shared_ptr<Store<LibraryLectureReduxAppState>>;

QCoro::Task<> loadLibraryLectures(ThunkScope<LibraryLectureReduxAppState> scope,
                                  ULVOCardModel topic, LoadTicket ticket)
{
    const LectureStore store = scope.store;
    // Stored before the wait, so that the page can show the topic's name while its lectures are
    // still loading.
    store->dispatch(librarylecture::UpdateSelectedItem{topic});
    const QString token = scope.authorization();
    // Declared outside the `try`, so that after an exception the dispatch at the end still runs
    // and clears the cards of an earlier load.
    std::vector<LectureCardModel> cards;
    try {
        auto reply = co_await loadLatest(
            ticket, fetchTopicLectureCards(topic.id, QStringLiteral("both"), token));
        // No reply differs from an empty list. If load 1 is overtaken by load 2, going on would
        // replace the cards of load 2 with none.
        if (!reply)
            co_return;
        cards = std::move(*reply);
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Lectures of a topic failed:" << e.what();
    }
    store->dispatch(librarylecture::UpdateLectureTopicItem{std::move(cards)});
}

} // namespace

namespace librarylecture {

Thunk<LibraryLectureReduxAppState> initialFetchLibraryLecture(QWidget* context, LoadTicket ticket)
{
    QPointer<QWidget> guard(context);
    return [guard, ticket](std::shared_ptr<Store<LibraryLectureReduxAppState>> store) {
        // Read when the thunk runs and copied, because the load it starts stores a topic itself.
        const ULVOCardModel topic = store->state().selectedtopic;
        store->dispatch(showLecturesForTopic(guard.data(), topic, ticket));
    };
}

Thunk<LibraryLectureReduxAppState> showLecturesForTopic(QWidget* context, ULVOCardModel topic,
                                                        LoadTicket ticket)
{
    return asyncThunk<LibraryLectureReduxAppState>(
        context, {.what = QStringLiteral("Lectures of a topic")},
        [topic = std::move(topic), ticket](ThunkScope<LibraryLectureReduxAppState> scope) {
            return loadLibraryLectures(std::move(scope), topic, ticket);
        });
}

} // namespace librarylecture

} // namespace ulvo
