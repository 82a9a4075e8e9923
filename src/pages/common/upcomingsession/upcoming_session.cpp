#include "pages/common/upcomingsession/upcoming_session.h"

namespace ulvo {

UpcomingSession::UpcomingSession(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("UpcomingSession"));
    setText(objectName());
    setMinimumHeight(120);
}

} // namespace ulvo
