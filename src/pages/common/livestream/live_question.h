#pragma once

#include <QWidget>

namespace ulvo {

// Stands in for the questions panel of the class (the students' questions and the field to ask one)
// until its own panel lands: it shows its name. It finds the root store itself.
class LiveQuestion : public QWidget {
    Q_OBJECT
public:
    explicit LiveQuestion(QWidget* parent = nullptr);
};

} // namespace ulvo
