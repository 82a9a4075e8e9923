#pragma once

#include <QLabel>
#include <QString>

namespace ulvo {

// Stands in for the live-class preview page until its own screen lands: it shows its name and
// keeps the room id it was opened for.
class LiveClassPreviewScreen : public QLabel {
    Q_OBJECT
public:
    explicit LiveClassPreviewScreen(QString roomId, QWidget* parent = nullptr);

    QString roomId() const { return m_roomId; }

private:
    QString m_roomId;
};

} // namespace ulvo
