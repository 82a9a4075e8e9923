#include "pages/teacher/dashboard/ui/dashboard_thunks.h"

#include "apiservices/remote_data_source.h"
#include "base/ui/async_thunk.h"
#include "pages/teacher/dashboard/dashboard_rows.h"

#include <functional>

namespace ulvo {

namespace {

template <typename Reply>
using Request =
    std::function<QCoro::Task<ServiceReply<Reply>>(RemoteDataSourceImpl&, std::optional<QString>)>;

// One procedure for the three cards: ask, turn the answer's rows into the card's records,
// and replace the list only when there are some.
template <typename S, typename Reply, typename Rows>
Thunk<S> loadRows(QWidget* context, LoadTicket ticket, QString what, Request<Reply> request,
                  std::function<Rows(const Reply&)> rows, std::function<Action(Rows)> update)
{
    return asyncThunk<S>(context, {.what = std::move(what)},
                         [ticket, request, rows, update](ThunkScope<S> scope) -> QCoro::Task<> {
                             RemoteDataSourceImpl remote;
                             const auto reply = co_await loadLatest(
                                 ticket, request(remote, scope.authorization()));
                             if (!reply)
                                 co_return;
                             Rows list = rows(reply->model);
                             if (list.empty())
                                 co_return;
                             scope.store->dispatch(update(std::move(list)));
                         });
}

} // namespace

Thunk<MyUploadWidgetAppState> getLatestAssigmentapi(QWidget* context, LoadTicket ticket)
{
    using Rows = std::vector<LatestAssignmentCardModel>;
    return loadRows<MyUploadWidgetAppState, LatestUploadedAssignmentResponseModel, Rows>(
        context, ticket, QStringLiteral("Latest assignments"),
        [](RemoteDataSourceImpl& r, std::optional<QString> auth) {
            return r.getLatestAssignment(std::move(auth));
        },
        [](const LatestUploadedAssignmentResponseModel& m) { return assignmentCardRows(m.data); },
        [](Rows rows) { return Action(myupload::UpdatemyUploadData{std::move(rows)}); });
}

Thunk<SoloClassesWidgetAppState> getSoloClass(QWidget* context, LoadTicket ticket)
{
    using Rows = std::vector<LatestSoloClassCardModel>;
    return loadRows<SoloClassesWidgetAppState, LatestSoloClassesResponseModel, Rows>(
        context, ticket, QStringLiteral("Latest solo classes"),
        [](RemoteDataSourceImpl& r, std::optional<QString> auth) {
            return r.getLatestSoloClasses(std::move(auth));
        },
        [](const LatestSoloClassesResponseModel& m) { return latestSoloClassRows(m.data); },
        [](Rows rows) { return Action(soloclasses::UpdatLatestSoloClass{std::move(rows)}); });
}

Thunk<RatingFeedbackWidgetAppState> getLatestCompletedClass(QWidget* context, LoadTicket ticket)
{
    using Rows = std::vector<LatestCompletedClassCardModel>;
    return loadRows<RatingFeedbackWidgetAppState, LatestCompletedClassesResponseModel, Rows>(
        context, ticket, QStringLiteral("Latest completed classes"),
        [](RemoteDataSourceImpl& r, std::optional<QString> auth) {
            return r.getLatestCompletedClasses(std::move(auth));
        },
        [](const LatestCompletedClassesResponseModel& m) {
            return latestCompletedClassRows(m.data);
        },
        [](Rows rows) {
            return Action(ratingfeedback::UpdatLatestCompletedClass{std::move(rows)});
        });
}

} // namespace ulvo
