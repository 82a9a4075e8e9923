#pragma once

#include "widget/card/dashboard_row_card.h"
#include "widget/card/model/latest_solo_class_card_model.h"

namespace ulvo {

// A solo class room of the teacher's dashboard: its topic, its mentor and three lines of its
// description; "View Details" opens the solo classes of its topic.
class LatestSoloClassCard : public DashboardRowCard {
    Q_OBJECT
public:
    LatestSoloClassCard(QWidget* context, const LatestSoloClassCardModel& record,
                        QWidget* parent = nullptr);

    const LatestSoloClassCardModel& record() const { return m_record; }

protected:
    void onViewDetails(QWidget* context) override;

private:
    LatestSoloClassCardModel m_record;
};

} // namespace ulvo
