#include "pages/teacher/ratingandfeedback/mainpage/rating_and_feedback.h"

#include "navigation/page_moves.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"

#include <QVBoxLayout>

namespace ulvo {

RatingAndFeedback::RatingAndFeedback(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RatingAndFeedback"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(
        AllTopicWidget::getScreen(QStringLiteral("Rating and Feedback"), &onPressedMyCourse)));
}

void RatingAndFeedback::onPressedMyCourse(QWidget* context, const ULVOCardModel& card)
{
    pushWithoutAnimation(context, RatingFeedbackDetail::getScreen(card));
}

} // namespace ulvo
