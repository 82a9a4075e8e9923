#pragma once

#include "apiservices/models/cards/latest_completed_class_card_model.h"
#include "widget/card/dashboard_row_card.h"

namespace ulvo {

// A completed live class of the teacher's dashboard: its topic, its mentor and three lines of
// its description; "View Details" opens the ratings of its topic.
class LatestCompletedClassCard : public DashboardRowCard {
    Q_OBJECT
public:
    LatestCompletedClassCard(const LatestCompletedClassCardModel& record, QWidget* context,
                             ViewDetails onViewDetails, QWidget* parent = nullptr);

    const LatestCompletedClassCardModel& record() const { return m_record; }

private:
    LatestCompletedClassCardModel m_record;
};

} // namespace ulvo
