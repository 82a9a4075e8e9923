#pragma once

#include "redux/app_state.h"

#include <memory>

namespace ulvo {

// Why a live room is being left: callers that move by themselves get no home page pushed.
enum class LeaveReason {
    CallerMoves, // navigation bars, sign-out, the back action
    OwnLeave,    // the student's own "Leave"
    Removed,     // the teacher removed this student
    ClassEnded,  // the class has ended
};

// Leaves the current live room, if any; never waited for by its callers.
void leaveRoomHandler(const std::shared_ptr<AppStore>& store, LeaveReason reason);

} // namespace ulvo
