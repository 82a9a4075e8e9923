#pragma once

#include "apiservices/models/assignment/all_assignment_response_model.h"
#include "base/load_latest.h"
#include "base/store.h"
#include "pages/student/dashboard/assignment/assignment_widget_redux.h"

#include <vector>

class QWidget;

namespace ulvo {

// The panel's rows from the recent assignments, in order: the id in decimal, the topic name
// with only its first letter in upper case ("General" when the backend sends none).
std::vector<LatestAssignmentCardModel>
recentAssignmentRows(const std::vector<AllAssignmentModelData>& assignments);

// Loads the recent assignments into the panel's store: the rows on HTTP 200, an empty list on
// any other success status and on any failure, without a message. Only the ticket's load lands.
Thunk<AssignmentWidgetAppState> showRecentAssignment(QWidget* context, LoadTicket ticket);

} // namespace ulvo
