#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the teacher's suggestions page until its own screen lands: it shows its name.
class MainSuggestionPage : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen();

private:
    MainSuggestionPage();
};

} // namespace ulvo
