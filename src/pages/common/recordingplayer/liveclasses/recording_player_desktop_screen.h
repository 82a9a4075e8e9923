#pragma once

#include <QLabel>
#include <QString>

namespace ulvo {

// Stands in for the recorded-class player page until its own screen lands: it shows its name
// and keeps the class id (decimal text) it was opened for.
class RecordingPlayerDesktopScreen : public QLabel {
    Q_OBJECT
public:
    explicit RecordingPlayerDesktopScreen(QString classId, QWidget* parent = nullptr);

    QString classId() const { return m_classId; }

private:
    QString m_classId;
};

} // namespace ulvo
