#pragma once

#include "apiservices/models/cards/latest_solo_class_card_model.h"
#include "widget/card/dashboard_row_card.h"

namespace ulvo {

// A solo class room of the teacher's dashboard: its topic, its mentor and three lines of its
// description; "View Details" opens the solo classes of its topic.
class LatestSoloClassCard : public DashboardRowCard {
    Q_OBJECT
public:
    LatestSoloClassCard(QWidget* context, const LatestSoloClassCardModel& record,
                        ViewDetails onViewDetails, QWidget* parent = nullptr);

    const LatestSoloClassCardModel& record() const { return m_record; }

private:
    LatestSoloClassCardModel m_record;
};

} // namespace ulvo
