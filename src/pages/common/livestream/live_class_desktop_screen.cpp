#include "pages/common/livestream/live_class_desktop_screen.h"

#include "pages/common/livestream/leave_or_end_class_popup.h"
#include "pages/common/livestream/live_chat_section_widget.h"
#include "pages/common/livestream/peer_list_widget.h"
#include "pages/common/livestream/tpstream_live_video_player_widget.h"
#include "socket/mainsocket.h"

#include <QHBoxLayout>

namespace ulvo {

LiveClassDesktopScreen::LiveClassDesktopScreen(QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("LiveClassDesktopScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#LiveClassDesktopScreen { background: white; }"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    build();
}

bool LiveClassDesktopScreen::handleBackAction()
{
    // A room already left (this page lies under the home page that the leave pushed) has
    // nothing to ask about.
    if (!liveClassJoined())
        return false;
    // Leaving, for either role: a teacher ends the class with "End" only.
    LeaveOrEndClassPopup::open(this, false);
    return true;
}

LiveChatSectionWidget* LiveClassDesktopScreen::leftColumn() const
{
    return m_left;
}

TPStreamLiveVideoPlayerWidget* LiveClassDesktopScreen::videoView() const
{
    return m_video;
}

PeerListWidget* LiveClassDesktopScreen::sidebar() const
{
    return m_sidebar;
}

void LiveClassDesktopScreen::_changeFullScreen()
{
    m_fullScreen = !m_fullScreen;
    // The switch is pressed inside the video view, which stays: its page goes on playing and
    // the answer card keeps its countdown, answer and reveal. The side regions start afresh.
    discard(m_left);
    discard(m_sidebar);
    m_row->removeWidget(m_video);
    while (QLayoutItem* item = m_row->takeAt(0))
        delete item;
    m_video->setFullScreen(m_fullScreen);
    build();
}

void LiveClassDesktopScreen::discard(QWidget* region)
{
    if (!region)
        return;
    m_row->removeWidget(region);
    region->hide();
    region->deleteLater();
}

void LiveClassDesktopScreen::build()
{
    if (!m_video)
        m_video = new TPStreamLiveVideoPlayerWidget(
            m_fullScreen, [this] { _changeFullScreen(); }, this);
    if (m_fullScreen) {
        m_left = nullptr;
        m_sidebar = nullptr;
        m_row->addWidget(m_video, 1);
        return;
    }
    m_left = new LiveChatSectionWidget(this);
    m_sidebar = new PeerListWidget(this);
    m_row->addWidget(m_left, 2);
    m_row->addSpacing(16);
    m_row->addWidget(m_video, 7);
    m_row->addSpacing(20);
    m_row->addWidget(m_sidebar, 0);
}

} // namespace ulvo
