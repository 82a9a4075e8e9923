#pragma once

#include <QLabel>
#include <QString>

#include <functional>

namespace ulvo {

// Stands in for the class-file upload dialog until its own dialog lands: it shows its name and
// keeps what it was opened with.
class UploadClassFile : public QLabel {
    Q_OBJECT
public:
    // The dialog for the class `classroomId` of kind `classtype` ("live" or "solo"); `onDone`
    // runs after a successful upload.
    static QWidget* getScreen(QString classroomId, QString classtype, std::function<void()> onDone);

    QString classroomId() const { return m_classroomId; }
    QString classtype() const { return m_classtype; }
    // What a successful upload runs.
    const std::function<void()>& onDone() const { return m_onDone; }

private:
    UploadClassFile(QString classroomId, QString classtype, std::function<void()> onDone);

    QString m_classroomId;
    QString m_classtype;
    std::function<void()> m_onDone;
};

} // namespace ulvo
