#include "pages/common/livestream/ui/connection_notice.h"

#include "socket/mainsocket.h"
#include "utils/ui/toaster.h"

namespace ulvo {

bool refuseWhileConnectionLost(const QWidget* context)
{
    if (!liveConnectionLost())
        return false;
    showToast(context, kNotConnectedNotSent, ToastKind::Error);
    return true;
}

ConnectionLostBar::ConnectionLostBar(QWidget* parent)
    : QLabel(QStringLiteral("Connection lost, reconnecting..."), parent)
{
    setObjectName(QStringLiteral("ConnectionLostBar"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setStyleSheet(QStringLiteral("#ConnectionLostBar { background: #F63F4A; color: white; "
                                 "font-size: 14px; font-weight: 500; }"));
    LiveClassNotices& notices = LiveClassNotices::instance();
    connect(&notices, &LiveClassNotices::connectionChanged, this, &ConnectionLostBar::follow);
    connect(&notices, &LiveClassNotices::roomLeft, this, &ConnectionLostBar::follow);
    follow();
}

void ConnectionLostBar::follow()
{
    setVisible(liveConnectionLost());
    if (isVisible())
        raise();
}

} // namespace ulvo
