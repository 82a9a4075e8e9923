#include "pages/teacher/ratingandfeedback/mainpage/rating_and_feedback_page.h"

namespace ulvo {

RatingAndFeedback::RatingAndFeedback(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("RatingAndFeedback"));
    setText(objectName());
}

} // namespace ulvo
