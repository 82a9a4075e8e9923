#include "pages/teacher/uploads/mainpage/myuploads.h"

namespace ulvo {

MyUploads::MyUploads(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("MyUploads"));
    setText(objectName());
}

} // namespace ulvo
