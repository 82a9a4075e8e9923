#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the ratings page until its own page lands: it shows its name.
class RatingAndFeedback : public QLabel {
    Q_OBJECT
public:
    explicit RatingAndFeedback(QWidget* parent = nullptr);
};

} // namespace ulvo
