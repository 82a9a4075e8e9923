#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/ui/rating_feedback_detail_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "data/hardcoded/topic_descriptions.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"

#include <QDebug>
#include <QPointer>

namespace ulvo::ratingfeedbackdetail {

namespace {

using State = RatingFeedbackDetailAppState;
using Scope = ThunkScope<State>;

Thunk<State> nothing()
{
    return [](std::shared_ptr<Store<State>>) {};
}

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
    if (reply->response.statusCode == 201 && reply->model.status) {
        for (const AllTopicsForSubjectResponseModelResult& row : reply->model.result)
            cards.push_back(topicToCard(row)); // a row that does not map ends the load
    }
    scope.store->dispatch(UpdateAllTopic{std::move(cards)});
}

QCoro::Task<> loadRatings(Scope scope, ULVOCardModel card, LoadTicket ticket)
{
    const auto store = scope.store;
    store->dispatch(UpdateSelectedItem{card});
    std::vector<RatingFeedbackCardModal> ratings;
    try {
        RemoteDataSourceImpl api;
        const auto reply = co_await loadLatest(
            ticket, api.getTopicFeedbackRatingDetail(card.id, scope.authorization()));
        if (!reply)
            co_return;
        if (reply->response.statusCode == 200) {
            for (const RatingDetailModelData& row : reply->model.topicDetails)
                ratings.push_back({row.raterName, row.feedback, row.rating});
        }
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Ratings of a topic failed:" << e.what();
        ratings.clear();
    }
    store->dispatch(UpdateRatingFeedbackCard{std::move(ratings)});
}

} // namespace

Thunk<State> initialFetchSubjectTopic(QWidget* context)
{
    QPointer<QWidget> guard(context);
    return [guard](std::shared_ptr<Store<State>> store) {
        store->dispatch(showTopicsForSubject(guard.data()));
    };
}

Thunk<State> showTopicsForSubject(QWidget* context)
{
    RatingFeedbackDetail* page = RatingFeedbackDetail::of(context);
    if (!page)
        return nothing();
    const LoadTicket ticket = page->nextTopicLoad();
    // A failure ends without a message; the strip keeps what it held.
    return asyncThunk<State>(
        context, {.what = QStringLiteral("Topics of a subject")},
        [ticket](Scope scope) { return loadTopics(std::move(scope), ticket); });
}

Thunk<State> initialRatingDetail(QWidget* context)
{
    QPointer<QWidget> guard(context);
    return [guard](std::shared_ptr<Store<State>> store) {
        store->dispatch(showRatingFeedbackDetail(guard.data(), store->state().selectedItem));
    };
}

Thunk<State> showRatingFeedbackDetail(QWidget* context, ULVOCardModel card)
{
    RatingFeedbackDetail* page = RatingFeedbackDetail::of(context);
    if (!page)
        return nothing();
    const LoadTicket ticket = page->nextRatingLoad();
    return asyncThunk<State>(context, {.what = QStringLiteral("Ratings of a topic")},
                             [card = std::move(card), ticket](Scope scope) {
                                 return loadRatings(std::move(scope), card, ticket);
                             });
}

} // namespace ulvo::ratingfeedbackdetail
