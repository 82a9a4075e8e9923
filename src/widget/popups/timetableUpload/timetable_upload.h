#pragma once

#include <QWidget>

namespace ulvo {

// Stands in for the timetable upload dialog until its own dialog lands: it shows its name.
class TimetableUpload : public QWidget {
    Q_OBJECT
public:
    explicit TimetableUpload(QWidget* parent = nullptr);
};

} // namespace ulvo
