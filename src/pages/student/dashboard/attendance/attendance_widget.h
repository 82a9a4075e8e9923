#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the attendance panel until its own panel lands: it shows its name.
class AttendanceWidget : public QLabel {
    Q_OBJECT
public:
    explicit AttendanceWidget(QWidget* parent = nullptr);
};

} // namespace ulvo
