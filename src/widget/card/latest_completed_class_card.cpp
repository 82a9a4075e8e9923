#include "widget/card/latest_completed_class_card.h"

#include "app/main_scaffold.h"
#include "pages/teacher/dashboard/dashboard_rows.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"

namespace ulvo {

LatestCompletedClassCard::LatestCompletedClassCard(const LatestCompletedClassCardModel& record,
                                                   QWidget* context, QWidget* parent)
    : DashboardRowCard(context, record.topicName, record.mentorName, record.description,
                       {.descriptionLines = 3, .highlightButton = false}, parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("LatestCompletedClassCard"));
}

void LatestCompletedClassCard::onViewDetails(QWidget* context)
{
    pushWithoutAnimation(context,
                         RatingFeedbackDetail::getScreen(completedClassTopicCard(m_record)));
}

} // namespace ulvo
