#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the calendar page until its own screen lands: it shows its name.
class CalendarScreen : public QLabel {
    Q_OBJECT
public:
    explicit CalendarScreen(QWidget* parent = nullptr);
};

} // namespace ulvo
