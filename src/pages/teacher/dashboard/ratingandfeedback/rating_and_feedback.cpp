#include "pages/teacher/dashboard/ratingandfeedback/rating_and_feedback.h"

namespace ulvo {

RatingFeedback::RatingFeedback()
{
    setObjectName(QStringLiteral("RatingFeedback"));
    setText(objectName());
    setMinimumHeight(120);
}

QWidget* RatingFeedback::getScreen()
{
    return new RatingFeedback;
}

} // namespace ulvo
