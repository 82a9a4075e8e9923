#pragma once

#include "widget/card/dashboard_row_card.h"
#include "widget/card/model/latest_completed_class_card_model.h"

namespace ulvo {

// A completed live class of the teacher's dashboard: its topic, its mentor and three lines of
// its description; "View Details" opens the ratings of its topic.
class LatestCompletedClassCard : public DashboardRowCard {
    Q_OBJECT
public:
    LatestCompletedClassCard(const LatestCompletedClassCardModel& record, QWidget* context,
                             QWidget* parent = nullptr);

    const LatestCompletedClassCardModel& record() const { return m_record; }

protected:
    void onViewDetails(QWidget* context) override;

private:
    LatestCompletedClassCardModel m_record;
};

} // namespace ulvo
