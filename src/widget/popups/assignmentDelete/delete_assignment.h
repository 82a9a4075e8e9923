#pragma once

#include "base/ui/base.h"
#include "widget/popups/assignmentDelete/delete_assignment_redux.h"
#include "widget/popups/confirm_dialog.h"

#include <cstdint>
#include <functional>

namespace ulvo {

// The confirmation that deletes one assignment: "Delete Assignment", with "Cancel" and
// "Delete". "Delete" spins and ignores presses while its request runs; the dialog closes on
// every outcome.
class DeleteAssignemnt : public StoreScreen<DeleteAssignmentAppState, ConfirmDialog> {
    Q_OBJECT
public:
    // The confirmation for the assignment under a store of its own; `onDone` runs after a
    // successful delete.
    static QWidget* getScreen(std::int64_t assignmentId, std::function<void()> onDone);

    explicit DeleteAssignemnt(std::function<void()> onDone, QWidget* parent = nullptr);

    const std::function<void()>& onDone() const { return m_onDone; }

protected:
    void attach(const std::shared_ptr<Store<DeleteAssignmentAppState>>&) override {}

private:
    void confirm();

    std::function<void()> m_onDone;
};

} // namespace ulvo
