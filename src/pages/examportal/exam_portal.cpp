#include "pages/examportal/exam_portal.h"

namespace ulvo {

ExamPortalPlayer::ExamPortalPlayer(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("ExamPortalPlayer"));
    setText(objectName());
}

} // namespace ulvo
