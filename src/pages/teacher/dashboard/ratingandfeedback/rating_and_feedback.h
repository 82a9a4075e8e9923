#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the "Rating & Feedback" panel until its own panel lands: it shows its name.
class RatingFeedback : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen();

private:
    RatingFeedback();
};

} // namespace ulvo
