#include "app/main_scaffold.h"

#include "app/mobileAppbar.h"
#include "app/navbar.h"
#include "app/navbar_mobile.h"
#include "base/ui/base.h"
#include "navigation/back_action.h"
#include "navigation/navigator.h"
#include "platform/platform.h"
#include "platform/wake_lock.h"
#include "redux/AppState.h"
#include "socket/mainsocket.h"
#include "utils/ui/extensions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

MainScaffold::MainScaffold(QWidget* page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    if (m_page)
        m_page->setParent(this);
    // Takes the back keys when a click left the focus on the frame; no Tab stop, as it shows no
    // focus.
    setFocusPolicy(Qt::ClickFocus);
}

void MainScaffold::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    arrange();
}

void MainScaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void MainScaffold::arrange()
{
    const bool wide = isWebOrLandScape(this);
    if (m_arranged && wide == m_wide)
        return;
    m_arranged = true;
    m_wide = wide;
    // Keep the page; the bars are built anew for the other arrangement.
    if (m_page)
        m_layout->removeWidget(m_page);
    delete m_top;
    delete m_bottom;
    if (wide) {
        m_top = new Navbar(this);
        m_layout->addWidget(m_top);
        if (m_page)
            m_layout->addWidget(m_page, 1);
    } else {
        m_top = new Mobileappbar(this);
        m_bottom = new NavbarMobile(this);
        m_layout->addWidget(m_top);
        if (m_page)
            m_layout->addWidget(m_page, 1);
        m_layout->addWidget(m_bottom);
    }
    if (m_page)
        m_page->show();
    // The bars and the page get their places now, not one frame later.
    m_layout->activate();
}

void MainScaffold::onBackPressed()
{
    Navigator* nav = Navigator::of(this);
    // A dialog or sheet above the page: the back action leaves it (and the room) as they are;
    // a dialog that may go closes by its own means.
    if (nav && nav->hasOverlayOnTop())
        return;
    if (auto* handler = dynamic_cast<BackActionHandler*>(m_page.data());
        handler && handler->handleBackAction())
        return;
    if (auto store = findStore<AppState>(this))
        leaveRoomHandler(store, LeaveReason::CallerMoves);
    platform<WakeLock>().setEnabled(false);
    if (nav)
        nav->popPage();
}

std::vector<QWidget*> MainScaffold::tabStops() const
{
    std::vector<QWidget*> stops;
    for (QWidget* part : {m_top.data(), m_page.data(), m_bottom.data()}) {
        if (!part || !part->isVisible())
            continue;
        // Each part's controls in the window's tab order.
        QWidget* w = part;
        do {
            if ((w == part || part->isAncestorOf(w)) && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                stops.push_back(w);
            w = w->nextInFocusChain();
        } while (w && w != part);
    }
    return stops;
}

bool MainScaffold::focusNextPrevChild(bool next)
{
    const auto stops = tabStops();
    QWidget* current = window()->focusWidget();
    if (stops.empty() || !current || (current != this && !isAncestorOf(current)))
        return QWidget::focusNextPrevChild(next);
    auto at = std::find(stops.begin(), stops.end(), current);
    if (at == stops.end()) {
        // The frame or a page that holds the focus itself: its first control, else the first.
        const auto inside = std::find_if(
            stops.begin(), stops.end(), [current](QWidget* w) { return current->isAncestorOf(w); });
        QWidget* to = inside != stops.end() ? *inside : (next ? stops.front() : stops.back());
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    const std::size_t i = static_cast<std::size_t>(at - stops.begin());
    const std::size_t n = stops.size();
    stops[next ? (i + 1) % n : (i + n - 1) % n]->setFocus(next ? Qt::TabFocusReason
                                                               : Qt::BacktabFocusReason);
    return true;
}

void MainScaffold::mousePressEvent(QMouseEvent* event)
{
    if (!m_wide && event->button() == Qt::BackButton) {
        onBackPressed();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MainScaffold::keyPressEvent(QKeyEvent* event)
{
    const bool back = event->key() == Qt::Key_Back ||
                      (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier);
    if (!m_wide && back) {
        onBackPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ulvo
