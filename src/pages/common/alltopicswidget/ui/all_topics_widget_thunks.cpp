/*
 * Fetches one subject's topics over the network and hands them to the topic grid's store. The
 * thunk of initialFetchSubjectTopic() only dispatches showTopicsForSubject(), which takes a ticket
 * from the grid and starts loadTopics() under it. The ticket lets an overtaken load end without
 * touching the store.
 */
#include "pages/common/alltopicswidget/ui/all_topics_widget_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/ui/async_thunk.h"
#include "data/hardcoded/topic_descriptions.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"

#include <QPointer>

namespace ulvo {

namespace {

using Scope = ThunkScope<AllTopicsWidgetAppState>;

QCoro::Task<> loadTopics(Scope scope, LoadTicket ticket)
{
    AllTopicsForSubjectRequestModel body;
    body.secret_key = BuildSettings::current().legacySecretKey;
    body.subject_id = QStringLiteral("1");
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(ticket, api.getAllTopicsForSubject(body));
    if (!reply)
        co_return;
    std::vector<ULVOCardModel> cards;
    // Any other answer that arrives here leaves `cards` empty, so the dispatches below clear both
    // lists.
    if (reply->response.statusCode == 201 && reply->model.status) {
        for (const AllTopicsForSubjectResponseModelResult& row : reply->model.result)
            cards.push_back(topicToCard(row)); // a row that does not map ends the load
    }
    scope.store->dispatch(alltopics::UpdateAllSubjectTopicItem{cards});
    // Moves the vector, so it has to come after the dispatch that copies it.
    scope.store->dispatch(alltopics::FilteredSubjectTopicItem{std::move(cards)});
}

} // namespace

Thunk<AllTopicsWidgetAppState> initialFetchSubjectTopic(QWidget* context)
{
    // The widget may be gone when the thunk runs; the QPointer then yields null instead of a
    // dangling pointer.
    QPointer<QWidget> guard(context);
    return [guard](std::shared_ptr<Store<AllTopicsWidgetAppState>> store) {
        store->dispatch(showTopicsForSubject(guard.data()));
    };
}

Thunk<AllTopicsWidgetAppState> showTopicsForSubject(QWidget* context)
{
    AllTopicWidget* grid = AllTopicWidget::of(context);
    if (!grid)
        return [](std::shared_ptr<Store<AllTopicsWidgetAppState>>) {};
    const LoadTicket ticket = grid->nextLoad();
    // A failure ends without a message; the lists keep what they held.
    return asyncThunk<AllTopicsWidgetAppState>(
        context, {.what = QStringLiteral("Topics of a subject")},
        [ticket](Scope scope) { return loadTopics(std::move(scope), ticket); });
}

} // namespace ulvo
