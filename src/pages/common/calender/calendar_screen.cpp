#include "pages/common/calender/calendar_screen.h"

namespace ulvo {

CalendarScreen::CalendarScreen(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("CalendarScreen"));
    setText(objectName());
}

} // namespace ulvo
