#include "widget/popups/uploadClassFile/upload_class_file.h"

namespace ulvo {

UploadClassFile::UploadClassFile(QString classroomId, QString classtype,
                                 std::function<void()> onDone)
    : m_classroomId(std::move(classroomId))
    , m_classtype(std::move(classtype))
    , m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("UploadClassFile"));
    setText(objectName());
    setAutoFillBackground(true);
    setMinimumSize(300, 200);
}

QWidget* UploadClassFile::getScreen(QString classroomId, QString classtype,
                                    std::function<void()> onDone)
{
    return new UploadClassFile(std::move(classroomId), std::move(classtype), std::move(onDone));
}

} // namespace ulvo
