#include "pages/student/assignment/mainpage/assignmentScreen.h"

namespace ulvo {

AssignmentScreen::AssignmentScreen()
{
    setObjectName(QStringLiteral("AssignmentScreen"));
    setText(objectName());
}

QWidget* AssignmentScreen::getScreen()
{
    return new AssignmentScreen;
}

} // namespace ulvo
