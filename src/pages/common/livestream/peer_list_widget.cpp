/*
 * Switches a sidebar between a narrow and a wide form. A left press reaches toggleSidebar(), which
 * replaces the list first and then animates the stripWidth property, whose setter fixes the
 * widget's width at each step. The lists read the store themselves, so the widget holds no
 * subscription.
 */
#include "pages/common/livestream/peer_list_widget.h"

#include "pages/common/livestream/live_peers_list.h"
#include "utils/userDetail/getUserDetail.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace ulvo {

PeerListWidget::PeerListWidget(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_layout(new QVBoxLayout(this))
    , m_animation(new QPropertyAnimation(this, "stripWidth", this))
{
    setObjectName(QStringLiteral("PeerListWidget"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#PeerListWidget { background: white; }"));
    setFixedWidth(kCollapsedWidth);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_animation->setDuration(100);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    showContent();
}

void PeerListWidget::attach(const std::shared_ptr<AppStore>&)
{
    // Nothing to bind: the lists follow the store themselves.
}

void PeerListWidget::toggleSidebar()
{
    m_expanded = !m_expanded;
    showContent();
    m_animation->stop();
    // Starting from the current width lets a press in mid-animation turn back smoothly: at 140
    // pixels the strip runs from 140 to 80, without jumping to 250 first.
    m_animation->setStartValue(width());
    m_animation->setEndValue(m_expanded ? kExpandedWidth : kCollapsedWidth);
    m_animation->start();
    emit expandedChanged();
}

void PeerListWidget::mousePressEvent(QMouseEvent* event)
{
    // Presses that the buttons and fields keep never get here.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        toggleSidebar();
        return;
    }
    StoreScreen<AppState>::mousePressEvent(event);
}

void PeerListWidget::showContent()
{
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        // The press that led here may have come up through this very list, so it is deleted later,
        // once its event handling is over.
        m_content->deleteLater();
    }
    QWidget* next = nullptr;
    if (!m_expanded)
        next = new LivePeersListWidget(this);
    else if (const auto store = findStore<AppState>(this); store && isTeacherLogin(store->state()))
        next = new LivePeersFullListTeacherWidget(this);
    else
        next = new LivePeersFullListWidget(this);
    m_content = next;
    m_layout->addWidget(next);
}

} // namespace ulvo
