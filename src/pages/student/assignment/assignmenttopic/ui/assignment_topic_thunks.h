#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen_redux.h"

class QWidget;

namespace ulvo {

// Loads the assignments of the page's own topic (the state's `selectedtopic`).
Thunk<AssignmentTopicScreenAppState> initialFetchAssignment(QWidget* context, LoadTicket ticket);

// Loads the topic's assignments into the page's list: HTTP 200 lists them in the answer's
// order, another success status empties the list, and a failure keeps what the list held, with
// no message. Only the latest load of a page lands, and none after the page has closed.
Thunk<AssignmentTopicScreenAppState> showAssignmentForTopic(QWidget* context, ULVOCardModel topic,
                                                            LoadTicket ticket);

} // namespace ulvo
