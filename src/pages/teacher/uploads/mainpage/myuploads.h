#pragma once

#include <QLabel>

namespace ulvo {

// Stands in for the teacher's uploads page until its own screen lands: it shows its name.
class MyUploads : public QLabel {
    Q_OBJECT
public:
    explicit MyUploads(QWidget* parent = nullptr);
};

} // namespace ulvo
