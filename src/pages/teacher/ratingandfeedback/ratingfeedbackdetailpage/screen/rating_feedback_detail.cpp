#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"

namespace ulvo {

RatingFeedbackDetail::RatingFeedbackDetail(ULVOCardModel card)
    : m_card(std::move(card))
{
    setObjectName(QStringLiteral("RatingFeedbackDetail"));
    setText(objectName());
}

QWidget* RatingFeedbackDetail::getScreen(const ULVOCardModel& card)
{
    return new RatingFeedbackDetail(card);
}

} // namespace ulvo
