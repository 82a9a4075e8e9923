#include "pages/common/livestream/live_class_desktop_screen.h"

#include "pages/common/livestream/leave_or_end_class_popup.h"
#include "pages/common/livestream/live_chat_section_widget.h"
#include "pages/common/livestream/peer_list_widget.h"
#include "pages/common/livestream/tpstream_live_video_player_widget.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "socket/mainsocket.h"
#include "utils/ui/extensions.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ulvo {

LiveClassDesktopScreen::LiveClassDesktopScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveClassDesktopScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#LiveClassDesktopScreen { background: white; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // One body for both arrangements: the regions move within it, never to another parent, so
    // the playing page is not made anew.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("LiveClassScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("LiveClassBody"));
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, #LiveClassBody { background: white; }"));
    m_grid = new QGridLayout(m_body);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    m_scroll->setWidget(m_body);
    outer->addWidget(m_scroll);
    build();
    // Over the page's top while the video's own bar is scrolled away: a student reading the
    // chat below still sees that what they send goes nowhere.
    m_pinnedLost = new ConnectionLostBar(this);
    m_pinnedLost->setObjectName(QStringLiteral("PinnedConnectionLostBar"));
    m_pinnedLost->setStyleSheet(
        QStringLiteral("#PinnedConnectionLostBar { background: #F63F4A; color: white; "
                       "font-size: 14px; font-weight: 500; }"));
    m_pinnedLost->setShownWhen([this] { return videoBarOutOfSight(); });
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, m_pinnedLost,
            &ConnectionLostBar::refresh);
}

bool LiveClassDesktopScreen::videoBarOutOfSight() const
{
    if (!m_stacked || !m_video)
        return false;
    const QWidget* own = m_video->connectionLostBar();
    const int top = own->mapTo(m_body, QPoint()).y();
    return m_scroll->verticalScrollBar()->value() > top;
}

void LiveClassDesktopScreen::placePinnedBar()
{
    m_pinnedLost->setGeometry(
        QRect(m_scroll->geometry().topLeft(),
              QSize(m_scroll->viewport()->width(), ConnectionLostBar::kHeight)));
    m_pinnedLost->refresh();
    if (!m_pinnedLost->isHidden())
        m_pinnedLost->raise();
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
    m_video->setFullScreen(m_fullScreen);
    build();
}

void LiveClassDesktopScreen::discard(QWidget* region)
{
    if (!region)
        return;
    m_grid->removeWidget(region);
    region->hide();
    region->deleteLater();
}

void LiveClassDesktopScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_fullScreen && isWebOrLandScape(this) == m_stacked)
        arrange();
    placePinnedBar();
}

void LiveClassDesktopScreen::build()
{
    if (!m_video)
        m_video = new TPStreamLiveVideoPlayerWidget(
            m_fullScreen, [this] { _changeFullScreen(); }, m_body);
    if (m_fullScreen) {
        m_left = nullptr;
        m_sidebar = nullptr;
    } else {
        m_left = new LiveChatSectionWidget(m_body);
        m_sidebar = new PeerListWidget(m_body);
        connect(m_sidebar, &PeerListWidget::expandedChanged, this, [this] {
            if (m_stacked)
                arrange();
        });
    }
    arrange();
}

void LiveClassDesktopScreen::arrange()
{
    m_stacked = !m_fullScreen && !isWebOrLandScape(this);
    for (QWidget* region : {static_cast<QWidget*>(m_left), static_cast<QWidget*>(m_video),
                            static_cast<QWidget*>(m_sidebar)})
        if (region)
            m_grid->removeWidget(region);
    for (int c = 0; c < 5; ++c) {
        m_grid->setColumnStretch(c, 0);
        m_grid->setColumnMinimumWidth(c, 0);
    }
    for (int r = 0; r < 5; ++r) {
        m_grid->setRowStretch(r, 0);
        m_grid->setRowMinimumHeight(r, 0);
    }
    m_video->setMinimumHeight(0);
    m_video->setMaximumHeight(QWIDGETSIZE_MAX);
    if (m_fullScreen) {
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_grid->addWidget(m_video, 0, 0, 1, 5);
        m_grid->setColumnStretch(0, 1);
        m_grid->setRowStretch(0, 1);
    } else if (!m_stacked) {
        // Side by side: 2 parts of the free width, a 16-pixel gap, 7 parts, a 20-pixel gap,
        // the sidebar's own width.
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_grid->addWidget(m_left, 0, 0);
        m_grid->addWidget(m_video, 0, 2);
        m_grid->addWidget(m_sidebar, 0, 4);
        m_grid->setColumnStretch(0, 2);
        m_grid->setColumnMinimumWidth(1, 16);
        m_grid->setColumnStretch(2, 7);
        m_grid->setColumnMinimumWidth(3, 20);
        m_grid->setRowStretch(0, 1);
    } else {
        // The video across the width; below it the left column and the sidebar, 20 apart.
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_video->setFixedHeight(kStackedVideoHeight);
        m_grid->addWidget(m_video, 0, 0, 1, 5);
        m_grid->setRowMinimumHeight(1, 16);
        if (m_sidebar->isExpanded()) {
            // The full list beside the chat would leave its field a few letters wide: it goes
            // under the chat, which keeps the width.
            m_grid->addWidget(m_left, 2, 0, 1, 5);
            m_grid->setRowMinimumHeight(3, 16);
            m_grid->addWidget(m_sidebar, 4, 0, 1, 5, Qt::AlignLeft);
            m_grid->setRowMinimumHeight(4, kStackedPanelsHeight);
        } else {
            m_grid->addWidget(m_left, 2, 0, 1, 3);
            m_grid->addWidget(m_sidebar, 2, 4);
            m_grid->setColumnMinimumWidth(3, 20);
        }
        m_grid->setColumnStretch(0, 1);
        m_grid->setRowMinimumHeight(2, kStackedPanelsHeight);
    }
    for (QWidget* region : {static_cast<QWidget*>(m_left), static_cast<QWidget*>(m_sidebar)}) {
        if (!region)
            continue;
        region->setMinimumHeight(m_stacked ? kStackedPanelsHeight : 0);
        region->setMaximumHeight(m_stacked ? kStackedPanelsHeight : QWIDGETSIZE_MAX);
    }
    if (m_pinnedLost)
        m_pinnedLost->refresh();
}

} // namespace ulvo
