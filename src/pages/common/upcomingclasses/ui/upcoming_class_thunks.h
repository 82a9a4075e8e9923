#pragma once

#include "base/load_latest.h"
#include "redux/AppState.h"

class QWidget;

namespace ulvo {

// Loads the four upcoming-class lists into the root store's upcoming slice. Any success status
// is taken; a failure, an answer lacking one of the lists included, changes nothing in the
// slice (the panels say the load failed). The slice is shared by every panel: only the newest
// request of any panel lands, and none once the panel that asked is gone.
Thunk<AppState> getAllUpcomingClass(QWidget* context);

// The loads of the upcoming slice; the panels show its state. A session's end starts it afresh
// (next()), so that no answer for the user before lands.
LoadGeneration& upcomingLoads();

} // namespace ulvo
