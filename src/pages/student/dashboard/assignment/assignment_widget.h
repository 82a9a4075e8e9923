#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the recent-assignment panel until its own panel lands: it shows its name.
class AssignmentWidget : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen();

private:
    AssignmentWidget();
};

} // namespace ulvo
