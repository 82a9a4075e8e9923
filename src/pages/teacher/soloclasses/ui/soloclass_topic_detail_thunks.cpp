/*
 * Loads the solo topic page's catalogue and the chosen topic's material. loadCatalogue keeps the
 * topic the page already has or takes the first card, and passes it to
 * showSoloclassTopicwiseDetails; a tapped card enters at that same step. Each load takes a ticket
 * from the page when its thunk is built, and a load for which loadLatest gives no reply ends
 * without a further dispatch.
 */
#include "pages/teacher/soloclasses/ui/soloclass_topic_detail_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "data/hardcoded/topic_descriptions.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"

#include <QDebug>
#include <QPointer>

#include <optional>

namespace ulvo {

namespace soloclasstopicdetail {

namespace {

using TopicDetailState = SoloclassTopicDetailReduxAppState;
using Scope = ThunkScope<TopicDetailState>;
using PageStore = Store<TopicDetailState>;

// Scope and ticket are taken by value because a coroutine keeps copies of such parameters in its
// frame, while a reference into the calling lambda could dangle after the first wait.
QCoro::Task<> loadCatalogue(Scope scope, LoadTicket ticket)
{
    PhysicsCourseTopicsRequestModel body;
    body.secret_key = BuildSettings::current().legacySecretKey;
    RemoteDataSourceImpl api;
    const auto reply = co_await loadLatest(std::move(ticket), api.getAllTopics(std::move(body)));
    if (!reply)
        co_return;
    // Both the HTTP status and the body's own flag must agree. This call succeeds with 201, so a
    // 200 is turned away here, although loadMaterial below expects exactly 200.
    if (reply->response.statusCode != 201 || !reply->model.status) {
        qCInfo(lcUi).noquote() << "Solo topics: the catalogue was not given, status"
                               << reply->response.statusCode;
        co_return;
    }
    // Every row is mapped before anything changes: one unreadable row keeps the page as it was.
    std::vector<ULVOCardModel> cards;
    for (const PhysicsCourseTopicsResponseModelResult& row : reply->model.result)
        cards.push_back(topicToCard(row));

    // Holds a copy, since `cards` is moved away below and the dispatches change the state that
    // `current` refers to. The state is read after the answer, so a topic tapped meanwhile counts:
    // with "7" chosen and a list that starts with "3", "7" is loaded, even if the list lacks it.
    std::optional<ULVOCardModel> chosen;
    if (const ULVOCardModel& current = scope.store->state().selectedTopic; !current.id.isEmpty())
        chosen = current;
    else if (!cards.empty())
        chosen = cards.front();
    if (chosen)
        scope.store->dispatch(showSoloclassTopicwiseDetails(scope.widget.data(), *chosen));
    scope.store->dispatch(UpdateAllTopic{std::move(cards)});
}

QCoro::Task<> loadMaterial(Scope scope, ULVOCardModel card, LoadTicket ticket)
{
    // Comes before the wait, so the page shows the new topic while its material is still on the
    // way.
    scope.store->dispatch(UpdateSelectedTopic{card});
    // Stays empty after a status other than 200 or an exception. The dispatch at the end then
    // clears the previous topic's material, which would otherwise remain under the new topic's
    // name.
    SoloclassTopicwiseDetailsResponseModel details;
    try {
        RemoteDataSourceImpl api;
        const auto reply = co_await loadLatest(
            std::move(ticket), api.getSoloClassTopicWiseDetails(card.id, scope.authorization()));
        if (!reply)
            co_return;
        if (reply->response.statusCode == 200)
            details = reply->model;
        else
            qCInfo(lcUi).noquote() << "Solo topic material: status" << reply->response.statusCode;
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Solo topic material failed:" << e.what();
    }
    scope.store->dispatch(UpdateAllTopicDetails{std::move(details)});
}

Thunk<TopicDetailState> nothing()
{
    // Used when no page is found above the context: the caller still gets a thunk it can dispatch,
    // and no ticket is taken.
    return [](std::shared_ptr<PageStore>) {};
}

} // namespace

Thunk<TopicDetailState> initialFetchTopics(QWidget* context)
{
    // The widget may be destroyed before the thunk runs; the guard then yields null, not a
    // dangling pointer. The page is looked up and its ticket taken when the thunk runs, not here.
    QPointer<QWidget> guard(context);
    return
        [guard](std::shared_ptr<PageStore> store) { store->dispatch(showAllTopics(guard.data())); };
}

Thunk<TopicDetailState> showAllTopics(QWidget* context)
{
    SoloclassTopicDetailScreen* page = SoloclassTopicDetailScreen::of(context);
    if (!page)
        return nothing();
    // Taking the ticket is what makes older catalogue loads stale, so even a thunk that is built
    // and not dispatched displaces them.
    LoadTicket ticket = page->nextTopicsLoad();
    return asyncThunk<TopicDetailState>(
        context, {.what = QStringLiteral("Solo topics")},
        [ticket](Scope scope) { return loadCatalogue(std::move(scope), ticket); });
}

Thunk<TopicDetailState> showSoloclassTopicwiseDetails(QWidget* context, ULVOCardModel card)
{
    SoloclassTopicDetailScreen* page = SoloclassTopicDetailScreen::of(context);
    if (!page)
        return nothing();
    LoadTicket ticket = page->nextMaterialLoad();
    return asyncThunk<TopicDetailState>(context, {.what = QStringLiteral("Solo topic material")},
                                        [card = std::move(card), ticket](Scope scope) {
                                            return loadMaterial(std::move(scope), card, ticket);
                                        });
}

Thunk<TopicDetailState> fetchTopicsDetailForSoloClassRoom(QWidget* context, ULVOCardModel card)
{
    QPointer<QWidget> guard(context);
    return [guard, card = std::move(card)](std::shared_ptr<PageStore> store) {
        store->dispatch(showSoloclassTopicwiseDetails(guard.data(), card));
    };
}

} // namespace soloclasstopicdetail

} // namespace ulvo
