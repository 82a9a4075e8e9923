#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the upcoming-classes side panel until its own panel lands: it shows its name.
class UpcomingClassesScreen : public QLabel {
    Q_OBJECT
public:
    explicit UpcomingClassesScreen(QWidget* parent = nullptr);
};

} // namespace ulvo
