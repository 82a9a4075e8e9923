#include "pages/common/livestream/live_class_preview_screen.h"

namespace ulvo {

LiveClassPreviewScreen::LiveClassPreviewScreen(QString roomId, QWidget* parent)
    : QLabel(parent)
    , m_roomId(std::move(roomId))
{
    setObjectName(QStringLiteral("LiveClassPreviewScreen"));
    setText(objectName());
}

} // namespace ulvo
