/*
 * Loads the solo classes of one library topic and turns each record into a lecture card, so that
 * the shared topic grid can show them. The topic is stored first and the cards once the answer is
 * in. An answer with another status and an exception both end in the same final dispatch with an
 * empty list; only an overtaken load skips it.
 */
#include "pages/student/library/ui/library_soloclass_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/ui/async_thunk.h"
#include "pages/common/courses/my_courses_redux.h"

#include <QPointer>

namespace ulvo {

namespace {

QCoro::Task<> loadLibrarySoloClasses(ThunkScope<LibrarySoloClassReduxAppState> scope,
                                     ULVOCardModel topic, LoadTicket ticket)
{
    const auto store = scope.store;
    store->dispatch(librarysoloclass::UpdateSelectedItem{topic});
    const QString token = scope.authorization();
    // Stays empty unless the status is 200. With five cards on the page, a reload that fails
    // therefore leaves none, not the old five.
    std::vector<LectureCardModel> cards;
    try {
        RemoteDataSourceImpl api;
        const auto reply =
            co_await loadLatest(ticket, api.getAllSoloClassForTopic(topic.id, token));
        // Leaves before the final dispatch, so that an overtaken load cannot empty the list a
        // newer one has filled.
        if (!reply)
            co_return;
        if (reply->response.statusCode == 200) {
            cards.reserve(reply->model.data.size());
            for (const auto& record : reply->model.data)
                cards.push_back(soloClassCard(record));
        }
    } catch (const std::exception& e) {
        // The exception ends here and is only logged, so it does not reach the wrapper made by
        // asyncThunk.
        qCWarning(lcUi).noquote() << "Solo classes of a topic failed:" << e.what();
    }
    store->dispatch(librarysoloclass::UpdateLectureTopicItem{std::move(cards)});
}

} // namespace

namespace librarysoloclass {

Thunk<LibrarySoloClassReduxAppState> initialFetchLibrarySoloClass(QWidget* context,
                                                                  LoadTicket ticket)
{
    QPointer<QWidget> guard(context);
    return [guard, ticket](std::shared_ptr<Store<LibrarySoloClassReduxAppState>> store) {
        const ULVOCardModel topic = store->state().selectedtopic;
        // Resolves to the function of this namespace; `librarylecture` has one of the same name
        // for another state type.
        store->dispatch(showLecturesForTopic(guard.data(), topic, ticket));
    };
}

Thunk<LibrarySoloClassReduxAppState> showLecturesForTopic(QWidget* context, ULVOCardModel topic,
                                                          LoadTicket ticket)
{
    return asyncThunk<LibrarySoloClassReduxAppState>(
        context, {.what = QStringLiteral("Solo classes of a topic")},
        [topic = std::move(topic), ticket](ThunkScope<LibrarySoloClassReduxAppState> scope) {
            // `topic` is copied and not moved, which leaves the thunk's own capture intact for
            // another run.
            return loadLibrarySoloClasses(std::move(scope), topic, ticket);
        });
}

} // namespace librarysoloclass

} // namespace ulvo
