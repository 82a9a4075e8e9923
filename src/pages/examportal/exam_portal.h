#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the exam portal page until its own screen lands: it shows its name.
class ExamPortalPlayer : public QLabel {
    Q_OBJECT
public:
    explicit ExamPortalPlayer(QWidget* parent = nullptr);
};

} // namespace ulvo
