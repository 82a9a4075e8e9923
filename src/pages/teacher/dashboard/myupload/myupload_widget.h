#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the "My Uploads" panel until its own panel lands: it shows its name.
class MyUpload : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen();

private:
    MyUpload();
};

} // namespace ulvo
