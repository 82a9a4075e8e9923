#include "pages/student/dashboard/attendance/attendance_widget.h"

namespace ulvo {

AttendanceWidget::AttendanceWidget(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("AttendanceWidget"));
    setText(objectName());
    setMinimumHeight(120);
}

} // namespace ulvo
