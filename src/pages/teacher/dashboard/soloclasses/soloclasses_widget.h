#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the "Solo Classes" panel until its own panel lands: it shows its name.
class Soloclasses : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen();

private:
    Soloclasses();
};

} // namespace ulvo
