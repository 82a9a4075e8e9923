#include "pages/student/dashboard/assignment/assignment_widget.h"

namespace ulvo {

AssignmentWidget::AssignmentWidget()
{
    setObjectName(QStringLiteral("AssignmentWidget"));
    setText(objectName());
    setMinimumHeight(120);
}

QWidget* AssignmentWidget::getScreen()
{
    return new AssignmentWidget;
}

} // namespace ulvo
