#pragma once

#include <QString>
#include <QWidget>

class QToolButton;

namespace ulvo {

// Stands in for the teacher's "+" control that shares a file into the running class until its
// own control lands: the "+" button, which keeps the room it was made for and opens nothing.
class UploadFilePopup : public QWidget {
    Q_OBJECT
public:
    explicit UploadFilePopup(QString roomId, QWidget* parent = nullptr);

    QString roomId() const { return m_roomId; }
    QToolButton* button() const { return m_button; }

private:
    QString m_roomId;
    QToolButton* m_button;
};

} // namespace ulvo
