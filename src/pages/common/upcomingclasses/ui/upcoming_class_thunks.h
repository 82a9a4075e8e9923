#pragma once

#include "redux/app_state.h"

class QWidget;

namespace ulvo {

// Loads the four upcoming-class lists into the root store's upcoming slice. Any success status
// is taken; a failure, an answer lacking one of the lists included, changes nothing and shows
// nothing. The slice is shared by every panel: only the newest request of any panel lands, and
// none once the panel that asked is gone.
Thunk<AppState> getAllUpcomingClass(QWidget* context);

} // namespace ulvo
