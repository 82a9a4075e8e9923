#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/teacher/dashboard/dashboard_card.h"
#include "pages/teacher/dashboard/ratingandfeedback/rating_and_feedback_widget_redux.h"

namespace ulvo {

// "Rating & Feedback" of the teacher's dashboard: the latest completed classes, loaded when
// first shown; "See All" opens the ratings page.
class RatingFeedback : public StoreScreen<RatingFeedbackWidgetAppState, DashboardCard> {
    Q_OBJECT
public:
    static QWidget* getScreen();
    static bool dispatch(const QWidget* context, const Action& action);
    static void handleSeeAll(QWidget* context);

protected:
    void attach(const std::shared_ptr<Store<RatingFeedbackWidgetAppState>>& store) override;

private:
    RatingFeedback();

    LoadGeneration m_loads;
};

} // namespace ulvo
