#include "pages/teacher/dashboard/myupload/myupload_widget.h"

namespace ulvo {

MyUpload::MyUpload()
{
    setObjectName(QStringLiteral("MyUpload"));
    setText(objectName());
    setMinimumHeight(120);
}

QWidget* MyUpload::getScreen()
{
    return new MyUpload;
}

} // namespace ulvo
