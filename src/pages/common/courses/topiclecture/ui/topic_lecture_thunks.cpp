/*
 * Fetches a topic's lectures and puts them as cards into the topic page's store.
 * initialFetchLecture reads the topic from the state and hands it to showLecturesForTopic, which a
 * tap calls directly; that takes a ticket from the page and starts loadLectures. The topic is
 * selected before the request, the cards are stored after it, and a load whose ticket has gone
 * stale stores none.
 */
#include "pages/common/courses/topiclecture/ui/topic_lecture_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "pages/common/courses/topiclecture/topic_lecture_screen.h"

#include <QDebug>
#include <QPointer>

namespace ulvo {

namespace {

using LectureScope = ThunkScope<TopicLectureAppState>;

QCoro::Task<> loadLectures(LectureScope scope, ULVOCardModel topic, LoadTicket ticket)
{
    const auto store = scope.store;
    // Until the answer lands, the state pairs this topic with the lectures it held before.
    store->dispatch(topiclecture::UpdateSelectedTopic{topic});
    const QString authorization = scope.authorization();
    std::vector<LectureCardModel> cards;
    try {
        auto reply = co_await loadLatest(
            ticket, fetchTopicLectureCards(topic.id, QStringLiteral("regular"), authorization));
        if (!reply)
            co_return;
        cards = std::move(*reply);
    } catch (const std::exception& e) {
        // A date that does not read also ends here, so one bad record empties the whole list.
        qCWarning(lcUi).noquote() << "Lectures of a topic failed:" << e.what();
        cards.clear();
    }
    store->dispatch(topiclecture::UpdateAllTopic{std::move(cards)});
}

} // namespace

// The strings are taken by value: the coroutine keeps its own copies, whatever becomes of the
// caller's while it waits.
QCoro::Task<std::vector<LectureCardModel>> fetchTopicLectureCards(QString topicId, QString kind,
                                                                  QString authorization)
{
    RemoteDataSourceImpl api;
    const auto reply =
        co_await api.getAllLectureByTopic(std::move(topicId), std::move(kind), authorization);
    // This is no exception, so loadLectures stores an empty list without logging its warning.
    if (reply.response.statusCode != 200)
        co_return std::vector<LectureCardModel>{};
    co_return lectureCardsFromTopicLectures(reply.model.data);
}

Thunk<TopicLectureAppState> initialFetchLecture(QWidget* context)
{
    QPointer<QWidget> guard(context);
    return [guard](std::shared_ptr<Store<TopicLectureAppState>> store) {
        const ULVOCardModel topic = store->state().selectedTopic;
        store->dispatch(showLecturesForTopic(guard.data(), topic));
    };
}

Thunk<TopicLectureAppState> showLecturesForTopic(QWidget* context, ULVOCardModel topic)
{
    TopicLectureScreen* page = TopicLectureScreen::of(context);
    if (!page)
        return [](std::shared_ptr<Store<TopicLectureAppState>>) {};
    const LoadTicket ticket = page->nextLoad();
    return asyncThunk<TopicLectureAppState>(
        context, {.what = QStringLiteral("Lectures of a topic")},
        [topic = std::move(topic), ticket](LectureScope scope) {
            return loadLectures(std::move(scope), topic, ticket);
        });
}

} // namespace ulvo
