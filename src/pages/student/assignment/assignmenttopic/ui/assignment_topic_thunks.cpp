/*
 * Loads a topic's assignments in stages: the outer thunk reads the topic from the state, the next
 * one starts a coroutine, and that coroutine dispatches the topic, awaits the request and
 * dispatches the cards. One ticket travels through all of them, and it decides at the end whether
 * the reply may still be used.
 */
#include "pages/student/assignment/assignmenttopic/ui/assignment_topic_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/ui/async_thunk.h"

#include <QPointer>

namespace ulvo {

namespace {

// The parameters are taken by value because the coroutine goes on after its caller has returned.
QCoro::Task<> loadAssignments(ThunkScope<AssignmentTopicScreenAppState> scope, ULVOCardModel topic,
                              LoadTicket ticket)
{
    // This reference holds across the co_await, since scope itself lives in the coroutine's frame.
    const auto& store = scope.store;
    store->dispatch(assignmenttopic::UpdateSelectedItem{topic});
    RemoteDataSourceImpl api;
    const auto reply =
        co_await loadLatest(ticket, api.getAllAssignmentForTopic(topic.id, scope.authorization()));
    // Leaves before the list is touched, so the cards already in the state remain.
    if (!reply)
        co_return;
    std::vector<TopicAssignmentCardModel> cards;
    if (reply->response.statusCode == 200) {
        cards.reserve(reply->model.data.size());
        for (const AllAssignmentModelData& a : reply->model.data)
            cards.push_back(TopicAssignmentCardModel::fromAssignment(a));
    }
    store->dispatch(assignmenttopic::UpdateAssignmentItem{std::move(cards)});
}

} // namespace

Thunk<AssignmentTopicScreenAppState> initialFetchAssignment(QWidget* context, LoadTicket ticket)
{
    QPointer<QWidget> guard(context);
    return [guard, ticket](std::shared_ptr<Store<AssignmentTopicScreenAppState>> store) {
        // A copy is needed here, as the load's first action replaces selectedtopic in the state.
        const ULVOCardModel topic = store->state().selectedtopic;
        store->dispatch(showAssignmentForTopic(guard.data(), topic, ticket));
    };
}

Thunk<AssignmentTopicScreenAppState> showAssignmentForTopic(QWidget* context, ULVOCardModel topic,
                                                            LoadTicket ticket)
{
    // A failed load ends without a message: the list keeps what it showed.
    return asyncThunk<AssignmentTopicScreenAppState>(
        context, {.what = QStringLiteral("Assignments of a topic")},
        [topic = std::move(topic), ticket](ThunkScope<AssignmentTopicScreenAppState> scope) {
            return loadAssignments(std::move(scope), topic, ticket);
        });
}

} // namespace ulvo
