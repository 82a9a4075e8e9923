#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the narrow upcoming-classes panel until its own panel lands: it shows its name.
class UpcomingSession : public QLabel {
    Q_OBJECT
public:
    explicit UpcomingSession(QWidget* parent = nullptr);
};

} // namespace ulvo
