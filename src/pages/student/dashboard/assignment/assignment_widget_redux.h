#pragma once

#include "apiservices/models/cards/latest_assignment_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// The recent-assignment panel's own store: its rows, in the backend's order.
struct AssignmentWidgetAppState {
    std::vector<LatestAssignmentCardModel> allRecentAssignment;

    bool operator==(const AssignmentWidgetAppState&) const = default;
    QString toString() const;
};

namespace assignmentwidget {
struct UpdateAllRecentAssignment {
    std::vector<LatestAssignmentCardModel> value;
};
} // namespace assignmentwidget

AssignmentWidgetAppState assignmentWidgetReducer(const AssignmentWidgetAppState& state,
                                                 const Action& action);

} // namespace ulvo
