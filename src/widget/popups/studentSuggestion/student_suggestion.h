#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the student's suggestion dialog until its own screen lands: it shows its name.
class StudentSuggestion : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen();

private:
    StudentSuggestion();
};

} // namespace ulvo
