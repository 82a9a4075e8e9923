/*
 * Loads a chapter's topics into the chapter page's store and opens the topic page for a tapped
 * topic. Both the first load and a tap in the strip end in showTopicsByChapter, which takes a
 * ticket from the page and starts the coroutine; that selects the chapter at once and stores the
 * topics when the answer comes. An answer whose ticket has gone stale is dropped.
 */
#include "pages/common/courses/chapterdetail/ui/chapter_detail_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "data/hardcoded/topic_descriptions.h"
#include "navigation/page_moves.h"
#include "pages/common/courses/chapterdetail/chapter_detail_screen.h"
#include "pages/common/courses/topiclecture/topic_lecture_screen.h"

#include <QDebug>
#include <QPointer>

namespace ulvo {

namespace {

using ChapterScope = ThunkScope<ChapterDetailAppState>;

QCoro::Task<> loadChapterDetailTopics(ChapterScope scope, ULVOCardModel chapter, LoadTicket ticket)
{
    const auto store = scope.store;
    store->dispatch(chapterdetail::UpdateSelectedChapter{chapter});
    AllTopicsForChapterRequestModel body;
    body.secret_key = BuildSettings::current().legacySecretKey;
    body.chapter_id = chapter.id;
    std::vector<ULVOCardModel> cards;
    try {
        RemoteDataSourceImpl api;
        const auto reply = co_await loadLatest(ticket, api.getAllTopicsByChapter(body));
        if (!reply)
            co_return;
        // Any other status code, or `status` false, is no exception: the list stays empty and no
        // warning is logged here.
        if (reply->response.statusCode == 201 && reply->model.status) {
            for (const PhysicsCourseTopicsResponseModelResult& row : reply->model.result)
                cards.push_back(topicToCard(row));
        }
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Topics of a chapter failed:" << e.what();
        // A row that throws after others were added would leave half a list; the page gets an
        // empty one instead.
        cards.clear();
    }
    store->dispatch(chapterdetail::UpdateAllTopic{std::move(cards)});
}

} // namespace

Thunk<ChapterDetailAppState> initialFetchTopics(QWidget* context)
{
    QPointer<QWidget> guard(context);
    return [guard](std::shared_ptr<Store<ChapterDetailAppState>> store) {
        // Read when the thunk runs, so a reload takes the chapter selected by then.
        const ULVOCardModel chapter = store->state().selectedchapter;
        store->dispatch(showTopicsByChapter(guard.data(), chapter));
    };
}

Thunk<ChapterDetailAppState> showTopicsByChapter(QWidget* context, ULVOCardModel chapter)
{
    ChapterDetailScreen* page = ChapterDetailScreen::of(context);
    if (!page)
        return [](std::shared_ptr<Store<ChapterDetailAppState>>) {};
    // The ticket is taken when the thunk is made, not when it runs, so making one is enough to
    // outdate the load before it.
    const LoadTicket ticket = page->nextLoad();
    return asyncThunk<ChapterDetailAppState>(
        context, {.what = QStringLiteral("Topics of a chapter")},
        [chapter = std::move(chapter), ticket](ChapterScope scope) {
            return loadChapterDetailTopics(std::move(scope), chapter, ticket);
        });
}

Thunk<ChapterDetailAppState> sendToTopicLectureScreen(QWidget* context, ULVOCardModel topic)
{
    QPointer<QWidget> guard(context);
    return [guard, topic = std::move(topic)](std::shared_ptr<Store<ChapterDetailAppState>> store) {
        if (!guard)
            return;
        pushWithoutAnimation(guard.data(),
                             TopicLectureScreen::getScreen(topic, store->state().allTopics));
    };
}

} // namespace ulvo
