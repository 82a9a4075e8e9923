#include "pages/common/upcomingclasses/upcoming_classes_screen.h"

namespace ulvo {

UpcomingClassesScreen::UpcomingClassesScreen(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("UpcomingClassesScreen"));
    setText(objectName());
    setMinimumHeight(120);
}

} // namespace ulvo
