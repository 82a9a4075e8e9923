#pragma once

#include "apiservices/models/cards/latest_assignment_card_model.h"
#include "widget/card/dashboard_row_card.h"

namespace ulvo {

// An assignment of the dashboards: its topic, its instructor and two lines of its description;
// "View Details" opens the uploads page.
class LatestAssignmentCard : public DashboardRowCard {
    Q_OBJECT
public:
    LatestAssignmentCard(const LatestAssignmentCardModel& record, QWidget* context,
                         ViewDetails onViewDetails, QWidget* parent = nullptr);

    const LatestAssignmentCardModel& record() const { return m_record; }

private:
    LatestAssignmentCardModel m_record;
};

} // namespace ulvo
