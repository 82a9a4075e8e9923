/*
 * Tells the user that the class's connection is lost, with a check that callers make before
 * sending and a bar that follows the connection's store. The bar keeps the store's value in
 * m_lost, and refresh alone decides from it and the optional extra condition whether to show. That
 * condition is not watched, so whoever sets it must call refresh when its answer changes.
 */
#include "pages/common/livestream/ui/connection_notice.h"

#include "base/ui/base.h"
#include "socket/mainsocket.h"
#include "socket/redux/live_connection_redux.h"
#include "utils/ui/toaster.h"

#include <utility>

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
    // Without an explicit hide, a child widget would appear together with its parent.
    hide();
    connectStore(
        liveConnectionStore(), this,
        [](const LiveConnectionAppState& s) -> const bool& { return s.connectionLost; },
        [this](bool lost) {
            m_lost = lost;
            refresh();
        });
}

void ConnectionLostBar::setShownWhen(std::function<bool()> shownWhen)
{
    m_shownWhen = std::move(shownWhen);
    refresh();
}

void ConnectionLostBar::refresh()
{
    // An unset condition counts as true. The comparison below uses the bar's own hidden flag, so
    // it also holds while the parent is out of sight.
    const bool shown = m_lost && (!m_shownWhen || m_shownWhen());
    if (shown == !isHidden())
        return;
    setVisible(shown);
    // Brings the bar above its siblings, which matters where it lies over them instead of in a
    // layout.
    if (shown)
        raise();
}

} // namespace ulvo
