#pragma once

#include "base/action.h"

#include <QString>

#include <cstdint>

namespace ulvo {

// The local state of the assignment delete dialog: the assignment it deletes, for its life.
struct DeleteAssignmentAppState {
    std::int64_t assignmentId = 0;

    bool operator==(const DeleteAssignmentAppState&) const = default;
    QString toString() const;
};

// The store has no actions of its own: the state stays as it was made.
DeleteAssignmentAppState deleteAssignmentStateReducer(const DeleteAssignmentAppState& state,
                                                      const Action& action);

} // namespace ulvo
