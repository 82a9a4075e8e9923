/*
 * Builds the question that precedes an assignment's deletion and starts the delete once it is
 * confirmed. getScreen puts the dialog under a store that holds the assignment's id; confirm()
 * reads the id back from that store and dispatches the thunk with the callback.
 */
#include "widget/popups/assignmentDelete/delete_assignment.h"

#include "widget/popups/assignmentDelete/ui/delete_assignment_thunks.h"

namespace ulvo {

namespace {

ConfirmRequest deleteQuestion()
{
    return {.title = QStringLiteral("Delete Assignment"),
            .text = QStringLiteral("Are you sure? You want to delete this assignment."),
            .noLabel = QStringLiteral("Cancel"),
            .yesLabel = QStringLiteral("Delete")};
}

} // namespace

QWidget* DeleteAssignemnt::getScreen(std::int64_t assignmentId, std::function<void()> onDone)
{
    auto* dialog = new DeleteAssignemnt(std::move(onDone));
    auto* provider = getBaseScreen(deleteAssignmentStateReducer,
                                   DeleteAssignmentAppState{.assignmentId = assignmentId}, dialog);
    provider->setObjectName(QStringLiteral("DeleteAssignemntDialog"));
    // The caller receives the provider, so focus given to it has to be passed on to the dialog
    // inside.
    provider->setFocusProxy(dialog);
    return provider;
}

DeleteAssignemnt::DeleteAssignemnt(std::function<void()> onDone, QWidget* parent)
    : StoreScreen<DeleteAssignmentAppState, ConfirmDialog>(
          deleteQuestion(), [this](ConfirmDialog&) { confirm(); }, parent)
    , m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("DeleteAssignemnt"));
}

void DeleteAssignemnt::confirm()
{
    const auto store = findStore<DeleteAssignmentAppState>(this);
    // Without a store there is no id to delete, so the press does nothing.
    if (!store)
        return;
    store->dispatch(deleteAssignment(this, store->state().assignmentId, m_onDone));
}

} // namespace ulvo
