#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the student's assignments page until its own screen lands: it shows its name.
class AssignmentScreen : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen();

private:
    AssignmentScreen();
};

} // namespace ulvo
