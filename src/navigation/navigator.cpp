/*
 * Keeps a stack of routes as child widgets that fill the navigator, with the last entry of
 * m_routes on top. Pages go in directly, while a dialog or sheet is wrapped in a Barrier that
 * places it and holds the focus. New routes pass through add(); a removal takes the entry out of
 * m_routes first, then lets discard() hide and delete the widget, and then afterRemoval() settles
 * the focus and sends the signals. While an overlay is on top, an InputGuard on the application
 * drops input aimed at the routes below it. Listeners therefore find the stack already changed
 * when a signal arrives.
 */
#include "navigation/navigator.h"

#include "base/ui/ancestor.h"
#include "utils/ui/extensions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QShortcut>

#include <algorithm>

namespace ulvo {

namespace {

// A QPointer turns null when its navigator is deleted, so navigatorKey() then returns null and not
// a dangling pointer.
QPointer<Navigator>& key()
{
    static QPointer<Navigator> navigator;
    return navigator;
}

// The layer under a dialog (dimmed, or clear for a menu): it places the dialog, catches the taps
// outside it and keeps the keyboard focus inside it.
class Barrier : public QWidget {
public:
    Barrier(QWidget* content, const DialogOptions& options, QWidget* parent)
        : QWidget(parent)
        , m_content(content)
        , m_options(options)
    {
        setAttribute(Qt::WA_StyledBackground, false);
        setFocusPolicy(Qt::StrongFocus); // holds the focus when the dialog has no control
        // From here the barrier owns the content: deleting the barrier deletes the dialog with it.
        content->setParent(this);
        // A dialog that styles its own background (rounded corners) paints it itself.
        if (!content->testAttribute(Qt::WA_StyledBackground))
            content->setAutoFillBackground(true);
        content->installEventFilter(this);
    }

    QWidget* content() const { return m_content; }

    // Works out the content's geometry from its size hint, held between its minimum and maximum
    // size, and from the current size of the barrier. It runs again on each resize, on a layout
    // request of the content and from fill(), so it must give the same result when nothing has
    // changed.
    void placeContent()
    {
        if (!m_content)
            return;
        QSize hint = m_content->sizeHint()
                         .expandedTo(m_content->minimumSize())
                         .boundedTo(m_content->maximumSize());
        if (m_options.kind == RouteKind::BottomSheet) {
            // A sheet spans the full width and stands on the bottom edge: with a height of 300 in
            // a barrier 800 high, it starts at y = 500. A taller hint is cut to the barrier's
            // height.
            const int h = std::min(hint.height(), height());
            m_content->setGeometry(0, height() - h, width(), h);
            return;
        }
        if (m_options.placement == DialogPlacement::UnderAnchor) {
            // The size is cut to the barrier first, so that the upper limits of the clamps below
            // are not negative; std::clamp is undefined when its upper limit is under its lower
            // one.
            hint = hint.boundedTo(size());
            QPoint at((width() - hint.width()) / 2, 0);
            // Without an anchor the dialog stays centred at the top edge. With one, the point goes
            // through global coordinates, since the anchor need not be a relative of the barrier.
            // The default offset is the anchor's lower left corner.
            if (QWidget* anchor = m_options.anchor) {
                const QPoint offset = m_options.anchorOffset.value_or(QPoint(0, anchor->height()));
                at = mapFromGlobal(anchor->mapToGlobal(offset));
            }
            // Pushes the dialog back inside: in a barrier 400 wide, a menu 150 wide under an
            // anchor at x = 300 moves to x = 250.
            at.setX(std::clamp(at.x(), 0, width() - hint.width()));
            at.setY(std::clamp(at.y(), 0, height() - hint.height()));
            m_content->setGeometry(QRect(at, hint));
            return;
        }
        const bool inset = m_options.insetAtEveryWidth || isWebOrLandScape(this);
        const QRect area = rect().marginsRemoved(inset ? kDialogInset : QMargins());
        hint = hint.boundedTo(area.size());
        // A dialog on the right edge keeps its own width but takes the whole height of the area.
        if (m_options.placement == DialogPlacement::RightEdge) {
            m_content->setGeometry(area.x() + area.width() - hint.width(), area.y(), hint.width(),
                                   area.height());
        } else {
            // Wrapped texts take more lines in a narrower dialog.
            if (m_content->hasHeightForWidth())
                hint.setHeight(
                    std::min(std::max(hint.height(), m_content->heightForWidth(hint.width())),
                             area.height()));
            m_content->setGeometry(area.x() + (area.width() - hint.width()) / 2,
                                   area.y() + (area.height() - hint.height()) / 2, hint.width(),
                                   hint.height());
        }
    }

    // The control the dialog names (its focus proxy), else its first one in tab order, else the
    // barrier itself.
    void focusFirst()
    {
        if (m_content && m_content->focusProxy() && m_content->focusProxy()->isEnabled()) {
            m_content->setFocus(Qt::TabFocusReason);
            return;
        }
        const auto chain = focusChain();
        if (!chain.empty())
            chain.front()->setFocus(Qt::TabFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    }

    // Asks the window for its focus widget, not the application, so the answer also holds while
    // the window is inactive.
    bool holdsFocus() const
    {
        const QWidget* f = window()->focusWidget();
        return f && (f == this || isAncestorOf(f));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_options.dimmed)
            return;
        QPainter p(this);
        // An alpha of 138 out of 255 darkens what lies below by about 54 %.
        p.fillRect(rect(), QColor(0, 0, 0, 138));
    }
    void resizeEvent(QResizeEvent*) override { placeContent(); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The dialog's content changed its size wishes (rebuilt, text changed).
        if (watched == m_content && event->type() == QEvent::LayoutRequest)
            placeContent();
        return QWidget::eventFilter(watched, event);
    }
    // Remembers where the press began. A dialog closes only when press and release are both
    // outside, so dragging a text selection out of it does not close it.
    void mousePressEvent(QMouseEvent* e) override
    {
        m_pressedOutside = e->button() == Qt::LeftButton && isOutside(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool outside = e->button() == Qt::LeftButton && isOutside(e);
        if (m_pressedOutside && outside)
            if (auto* nav = Navigator::of(this))
                nav->dismiss(this);
        // The barrier still exists here after a dismissal, because discard() deletes it through
        // deleteLater().
        m_pressedOutside = false;
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Escape ends here even when the dialog may not be dismissed, so it does not travel on to
        // the navigator below. dismiss() makes that decision.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            if (auto* nav = Navigator::of(this))
                nav->dismiss(this); // only a dismissible dialog goes
            return;
        }
        QWidget::keyPressEvent(e);
    }
    // Tab and Backtab from any control inside come here: they cycle through the dialog only.
    bool focusNextPrevChild(bool next) override
    {
        const auto chain = focusChain();
        if (chain.empty()) {
            setFocus(Qt::TabFocusReason);
            return true;
        }
        // The focus may be on the barrier itself or on a control that Tab does not reach. It is
        // then not in the chain, and Tab starts at the first control and Backtab at the last.
        const QWidget* current = window()->focusWidget();
        auto it = std::find(chain.begin(), chain.end(), current);
        // The index wraps at both ends. Adding the size before taking 1 away keeps the unsigned
        // value from underflowing: with three controls, Backtab from index 0 gives (0 + 3 - 1) % 3
        // = 2.
        std::size_t i = 0;
        if (it == chain.end())
            i = next ? 0 : chain.size() - 1;
        else if (next)
            i = (static_cast<std::size_t>(it - chain.begin()) + 1) % chain.size();
        else
            i = (static_cast<std::size_t>(it - chain.begin()) + chain.size() - 1) % chain.size();
        chain[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // Returning true tells Qt that the focus move is done, so Qt does not look for a control
        // outside the dialog.
        return true;
    }

private:
    // Both positions are in the barrier's coordinates. Once the content is gone, nothing counts as
    // outside.
    bool isOutside(const QMouseEvent* e) const
    {
        return m_content && !m_content->geometry().contains(e->position().toPoint());
    }

    // The dialog's controls that Tab reaches, in tab order.
    std::vector<QWidget*> focusChain() const
    {
        // Qt links the widgets of a window into one ring, so the walk starts at the content, goes
        // round once and keeps only what belongs to the dialog. Widgets with a focus proxy are
        // left out: focusing one moves on to its proxy, and the cycle would lose its place.
        std::vector<QWidget*> chain;
        if (!m_content)
            return chain;
        QWidget* w = m_content;
        do {
            if ((w == m_content || m_content->isAncestorOf(w)) && w->isVisible() &&
                w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                chain.push_back(w);
            w = w->nextInFocusChain();
        } while (w && w != m_content.data());
        return chain;
    }

    // Guarded, because the content can be deleted before its barrier; the methods above test it
    // for null.
    QPointer<QWidget> m_content;
    DialogOptions m_options;
    bool m_pressedOutside = false;
};

// A route fills the navigator; a dialog's content is placed again inside its barrier.
void fill(QWidget* route, const QRect& area)
{
    // An unchanged size brings no resize event, so the barrier is told to place its content
    // explicitly.
    route->setGeometry(area);
    if (auto* barrier = dynamic_cast<Barrier*>(route))
        barrier->placeContent();
}

// The event types that InputGuard withholds from covered routes. Painting, layout and timer events
// are not among them, so a covered page keeps drawing and updating under a dialog.
bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// Walks the window's focus ring once from `root` and returns the first usable control inside it,
// never `root` itself. isVisible() also needs visible parents, so a page must be shown before it
// is searched, as add() does.
QWidget* firstTabStop(QWidget* root)
{
    if (!root)
        return nullptr;
    QWidget* w = root;
    do {
        if (w != root && root->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
        w = w->nextInFocusChain();
    } while (w && w != root);
    return nullptr;
}

// While an overlay is on top, input meant for the routes below it is dropped, whoever sends it.
class Navigator::InputGuard : public QObject {
public:
    explicit InputGuard(Navigator* nav)
        : m_nav(nav)
    {
        // A filter on the application sees events before their receivers do, which lets it stop
        // input sent straight to a covered widget. It costs a check per event, so it is installed
        // only while an overlay is on top.
        qApp->installEventFilter(this);
    }
    ~InputGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Focus events are let through and corrected afterwards. The call is queued so that the
        // current focus change ends before the next begins, and Qt drops it if the navigator is
        // deleted in between.
        if (type == QEvent::FocusIn) {
            // Focus that lands below the overlay goes back into it.
            if (watched->isWidgetType() && m_nav->isBlocked(static_cast<QWidget*>(watched)))
                QMetaObject::invokeMethod(
                    m_nav, [nav = m_nav] { nav->focusTopOverlay(); }, Qt::QueuedConnection);
            return false;
        }
        if (!isInputEvent(type))
            return false;
        // A shortcut is judged by the widget that owns it, so a key bound on a covered page stays
        // silent. Other receivers, such as the window object that gets raw mouse input first, pass
        // here; the widget the input then goes to is checked in its turn.
        const QWidget* target = nullptr;
        if (watched->isWidgetType())
            target = static_cast<QWidget*>(watched);
        else if (auto* shortcut = qobject_cast<QShortcut*>(watched))
            target = qobject_cast<QWidget*>(shortcut->parent());
        return target && m_nav->isBlocked(target);
    }

private:
    QPointer<Navigator> m_nav;
};

Navigator* navigatorKey()
{
    return key();
}

void setNavigatorKey(Navigator* navigator)
{
    key() = navigator;
}

Navigator::Navigator(QWidget* parent)
    : QWidget(parent)
{
    // Holds the focus when no page has a control, but is no Tab stop: it shows no focus.
    setFocusPolicy(Qt::ClickFocus);
    // The first navigator becomes the global one; a later one does not replace it unless
    // setNavigatorKey() is called.
    if (!key())
        key() = this;
}

Navigator::~Navigator()
{
    // The guard's filter reads m_routes through isBlocked(), so it goes before the stack is
    // cleared.
    m_guard.reset();
    // Route widgets are our children and go with us; forget the stack first so that nothing
    // reacts to their removal.
    m_routes.clear();
}

// The nearest navigator above `context`, else the global one. The result can be null when neither
// exists.
Navigator* Navigator::of(const QWidget* context)
{
    if (auto* nav = ancestorOf<Navigator>(context))
        return nav;
    return navigatorKey();
}

Navigator::RouteId Navigator::add(QWidget* widget, QWidget* content, RouteKind kind,
                                  bool dismissible, Transition transition)
{
    // Taken before the new widget is shown and focused; afterRemoval() uses it to give the focus
    // back when this route closes.
    QPointer<QWidget> focusBefore = window()->focusWidget();
    widget->setParent(this);
    widget->installEventFilter(this);
    // Ids count up and are not reused by later routes, so an old id cannot come to mean another
    // route.
    const RouteId id = m_nextId++;
    m_routes.push_back(Route{id, kind, dismissible, widget, content, focusBefore});
    fill(widget, rect());
    widget->show();
    widget->raise();
    // With a transition, the pages below stay visible while the new one slides over them;
    // updateVisibility() hides them when the animation ends. Overlays appear at once.
    if (transition == Transition::None || kind != RouteKind::Page)
        updateVisibility();
    else
        animateIn(widget, transition);
    updateGuard();
    if (kind != RouteKind::Page)
        focusTopOverlay();
    else if (!hasOverlayOnTop())
        focusPage(widget);
    // Sent last, when the stack, the guard and the focus are all in place for listeners.
    emit routesChanged();
    return id;
}

void Navigator::animateIn(QWidget* widget, Transition transition)
{
    if (m_animation)
        m_animation->stop(); // the last one lands where it is; updateVisibility fixes the rest
    // The page starts just outside the navigator: one 1280 wide begins at x = 1280 and slides to 0
    // in 300 ms, while BottomToTop begins at the lower edge and takes 200 ms.
    const QPoint start =
        transition == Transition::BottomToTop ? QPoint(0, height()) : QPoint(width(), 0);
    auto* anim = new QPropertyAnimation(widget, "pos", widget);
    anim->setStartValue(start);
    anim->setEndValue(QPoint(0, 0));
    anim->setDuration(transition == Transition::BottomToTop ? 200 : 300);
    anim->setEasingCurve(transition == Transition::BottomToTop ? QEasingCurve::Linear
                                                               : QEasingCurve::OutCubic);
    widget->move(start);
    m_animation = anim;
    connect(anim, &QPropertyAnimation::finished, this, [this] { updateVisibility(); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

Navigator::RouteId Navigator::push(QWidget* page, Transition transition)
{
    return add(page, page, RouteKind::Page, false, transition);
}

Navigator::RouteId Navigator::pushReplacement(QWidget* page, Transition transition)
{
    std::vector<Route> removed;
    // The old entry leaves the stack before the push, but its widget is discarded after it, so the
    // old page is not hidden before the new one is shown. On an empty stack this is a plain push.
    if (!m_routes.empty()) {
        removed.push_back(m_routes.back());
        m_routes.pop_back();
    }
    const RouteId id = push(page, transition);
    for (const auto& r : removed)
        discard(r);
    afterRemoval(removed, true);
    return id;
}

Navigator::RouteId Navigator::pushAndRemoveUntil(QWidget* page, Transition transition,
                                                 const std::function<bool(const Route&)>& keep)
{
    // `keep` is asked about each route, wherever it stands, and the search does not stop at the
    // first match. For routes 1, 2 and 3 with only 2 accepted, the stack becomes 2 and the new
    // page. An empty `keep` removes them all.
    std::vector<Route> kept;
    std::vector<Route> removed;
    for (const auto& r : m_routes)
        (keep && keep(r) ? kept : removed).push_back(r);
    m_routes = kept;
    const RouteId id = push(page, transition);
    for (const auto& r : removed)
        discard(r);
    afterRemoval(removed, true);
    return id;
}

Navigator::RouteId Navigator::showDialog(QWidget* content, DialogOptions options)
{
    // The route's widget is the barrier and its content is the dialog; content() and topContent()
    // return the dialog, topWidget() the barrier.
    auto* barrier = new Barrier(content, options, this);
    return add(barrier, content, options.kind, options.dismissible, Transition::None);
}

void Navigator::discard(const Route& route)
{
    // Taking the filter off first keeps our eventFilter() from handling the deletion as one from
    // outside. deleteLater() lets a widget close its own route from one of its event handlers.
    if (route.widget) {
        route.widget->removeEventFilter(this);
        route.widget->hide();
        route.widget->deleteLater();
    }
}

// Finishes a removal after the entries have left m_routes. With `byPush` set it sends just
// routeRemoved, because the caller sees to the layout and to routesChanged.
void Navigator::afterRemoval(const std::vector<Route>& removed, bool byPush)
{
    if (removed.empty())
        return;
    // A push has laid out (or is animating) the new page and told about the change already.
    if (!byPush) {
        updateVisibility();
        if (hasOverlayOnTop()) {
            focusTopOverlay();
        } else {
            // Back to the page: the focus returns where it was before the route above opened
            // (the card that pushed the page, the button that opened the dialog).
            bool restored = false;
            for (auto it = removed.rbegin(); it != removed.rend() && !restored; ++it) {
                QWidget* before = it->focusBefore;
                if (before && before->isVisible() && isAncestorOf(before)) {
                    before->setFocus(Qt::OtherFocusReason);
                    restored = true;
                }
            }
            // Reached when the earlier focus widget is gone or hidden. Focus already inside the
            // top page is left where it is.
            if (!restored && !m_routes.empty()) {
                const QWidget* f = window()->focusWidget();
                QWidget* top = m_routes.back().widget;
                if (top && !(f && (f == top || top->isAncestorOf(f))))
                    focusPage(top);
            }
        }
    }
    // A listener may delete this navigator; the guarded pointer is then null and the loop ends
    // without touching members.
    QPointer<Navigator> self(this);
    for (const auto& r : removed) {
        emit routeRemoved(r.id);
        if (!self)
            return;
    }
    if (!byPush)
        emit routesChanged();
}

bool Navigator::pop()
{
    // The last route stays, so Back cannot empty the navigator. removeRoute() has no such limit.
    if (m_routes.size() <= 1)
        return false;
    // A copy, since pop_back() destroys the entry that discard() and afterRemoval() still need.
    const Route top = m_routes.back();
    m_routes.pop_back();
    discard(top);
    afterRemoval({top});
    return true;
}

bool Navigator::popPage()
{
    // Refuses while an overlay is on top, where pop() would close the overlay instead of a page.
    if (m_routes.size() <= 1 || m_routes.back().kind != RouteKind::Page)
        return false;
    return pop();
}

bool Navigator::hasOverlayOnTop() const
{
    return !m_routes.empty() && m_routes.back().kind != RouteKind::Page;
}

bool Navigator::removeRoute(RouteId id)
{
    auto it =
        std::find_if(m_routes.begin(), m_routes.end(), [id](const Route& r) { return r.id == id; });
    if (it == m_routes.end())
        return false;
    const Route route = *it;
    m_routes.erase(it);
    discard(route);
    afterRemoval({route});
    return true;
}

// Swaps a page in place, so the routes above it keep their positions. An unknown id, or the id of
// an overlay, gives 0 and leaves `page` untouched and still the caller's.
Navigator::RouteId Navigator::replaceRoute(RouteId id, QWidget* page)
{
    auto it = std::find_if(m_routes.begin(), m_routes.end(), [id](const Route& r) {
        return r.id == id && r.kind == RouteKind::Page;
    });
    if (it == m_routes.end())
        return 0;
    const Route old = *it;
    page->setParent(this);
    page->installEventFilter(this);
    const RouteId fresh = m_nextId++;
    *it = Route{fresh, RouteKind::Page, false, page, page, {}};
    discard(old);
    updateVisibility();
    afterRemoval({old}, true);
    // afterRemoval() skips this signal when `byPush` is set, so it is sent here.
    emit routesChanged();
    return fresh;
}

bool Navigator::removeRouteOf(const QWidget* inside)
{
    // Climbs from `inside` until a parent is the widget of a route, so a control deep in a page or
    // dialog can close the route around it.
    for (const QWidget* w = inside; w && w != this; w = w->parentWidget()) {
        for (const auto& r : m_routes)
            if (r.widget == w)
                return removeRoute(r.id);
    }
    return false;
}

bool Navigator::dismiss(const QWidget* overlay)
{
    // The return leaves the loop at once, which matters because removeRoute() erases from the
    // vector being walked. A route that is not dismissible gives false, as does an unknown widget.
    for (const auto& r : m_routes)
        if (r.widget == overlay)
            return r.dismissible && removeRoute(r.id);
    return false;
}

bool Navigator::contains(RouteId id) const
{
    return std::any_of(m_routes.begin(), m_routes.end(),
                       [id](const Route& r) { return r.id == id; });
}

QWidget* Navigator::content(RouteId id) const
{
    for (const auto& r : m_routes)
        if (r.id == id)
            return r.content;
    return nullptr;
}

QWidget* Navigator::topWidget() const
{
    return m_routes.empty() ? nullptr : m_routes.back().widget.data();
}

QWidget* Navigator::topContent() const
{
    return m_routes.empty() ? nullptr : m_routes.back().content.data();
}

QWidget* Navigator::currentPage() const
{
    for (auto it = m_routes.rbegin(); it != m_routes.rend(); ++it)
        if (it->kind == RouteKind::Page)
            return it->widget;
    return nullptr;
}

// Shows the topmost page and all that lies above it, and hides the rest. For page, page, dialog,
// dialog the first shown index is 1, so only the lower page is hidden.
void Navigator::updateVisibility()
{
    std::size_t firstShown = 0;
    // The index is decreased inside the condition, so the unsigned counter stops at 0 and an empty
    // stack skips the body.
    for (std::size_t i = m_routes.size(); i-- > 0;) {
        if (m_routes[i].kind == RouteKind::Page) {
            firstShown = i;
            break;
        }
    }
    for (std::size_t i = 0; i < m_routes.size(); ++i) {
        QWidget* w = m_routes[i].widget;
        if (!w)
            continue;
        if (i >= firstShown) {
            fill(w, rect());
            w->show();
            // Raising in stack order from the bottom up makes the order on screen match m_routes.
            w->raise();
        } else {
            w->hide();
        }
    }
    updateGuard();
}

void Navigator::updateGuard()
{
    if (hasOverlayOnTop()) {
        // An existing guard is kept when overlays are stacked; it asks for the top route at each
        // event.
        if (!m_guard)
            m_guard = std::make_unique<InputGuard>(this);
    } else {
        m_guard.reset();
    }
}

void Navigator::focusTopOverlay()
{
    if (!hasOverlayOnTop())
        return;
    // Focus already inside the overlay stays put, so a repeated call does not throw the user back
    // to the first control.
    if (auto* barrier = dynamic_cast<Barrier*>(m_routes.back().widget.data()))
        if (!barrier->holdsFocus())
            barrier->focusFirst();
}

void Navigator::focusPage(QWidget* page)
{
    if (!page)
        return;
    // A frame's page, not its bars; a page that has no control yet (its lists still loading)
    // holds the focus itself, so that the first Tab goes into it.
    QWidget* target = page;
    if (auto* frame = dynamic_cast<PageFrame*>(page); frame && frame->framedPage())
        target = frame->framedPage();
    if (QWidget* stop = firstTabStop(target))
        stop->setFocus(Qt::TabFocusReason);
    else
        target->setFocus(Qt::OtherFocusReason);
}

// Only the top route may take input. With a dialog open, a button on the page leads up to the
// page's own widget, which is not the top route, so it is blocked; a control in the dialog leads
// to the barrier and is let through. Widgets outside the navigator, or in a window of their own,
// are not blocked.
bool Navigator::isBlocked(const QWidget* widget) const
{
    if (!hasOverlayOnTop())
        return false;
    // The route that holds the widget: our child on its chain of parents, in this window.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() == this)
            return w != m_routes.back().widget;
        if (w->isWindow())
            return false;
    }
    return false;
}

void Navigator::layoutRoutes()
{
    // Hidden routes are resized too, so they already fit when they come back.
    for (const auto& r : m_routes)
        if (r.widget)
            fill(r.widget, rect());
}

void Navigator::resizeEvent(QResizeEvent*)
{
    layoutRoutes();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    // A route widget deleted from outside (a screen closing itself): forget its route.
    if (event->type() == QEvent::DeferredDelete || event->type() == QEvent::Destroy) {
        // A deferred deletion is announced before the widget is destroyed, so the route's pointer
        // still matches `watched`. Routes closed through discard() do not arrive here, as their
        // filter is already off.
        auto it = std::find_if(m_routes.begin(), m_routes.end(),
                               [watched](const Route& r) { return r.widget == watched; });
        if (it != m_routes.end()) {
            const Route route = *it;
            m_routes.erase(it);
            afterRemoval({route});
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Navigator::focusNextPrevChild(bool next)
{
    // A page that holds the focus itself (no Tab stop) sends the first Tab into its controls,
    // wherever they stand in the window's tab order.
    QWidget* focused = window()->focusWidget();
    // Applies to forward moves only, and only when the focus is inside the navigator on a widget
    // that Tab does not stop at. Otherwise Qt's own order decides.
    if (next && focused && isAncestorOf(focused) && !(focused->focusPolicy() & Qt::TabFocus)) {
        if (QWidget* stop = firstTabStop(focused)) {
            stop->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    // push() creates pages that are not dismissible, so Escape does not close them here and goes
    // on to the base class.
    if (event->key() == Qt::Key_Escape && !m_routes.empty() && m_routes.back().dismissible) {
        removeRoute(m_routes.back().id);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ulvo
