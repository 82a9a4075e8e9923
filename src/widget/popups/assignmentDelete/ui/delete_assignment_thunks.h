#pragma once

#include "base/store.h"
#include "widget/popups/assignmentDelete/delete_assignment_redux.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace ulvo {

// Deletes the assignment; `onDone` runs after a successful delete. `context` is the dialog: it
// closes on every outcome (its own route only, if still open) and the outcome's toast shows.
Thunk<DeleteAssignmentAppState> deleteAssignment(QWidget* context, std::int64_t assignmentId,
                                                 std::function<void()> onDone);

} // namespace ulvo
