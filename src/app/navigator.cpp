/*
 * Keeps a stack of pages and dialogs as child widgets that each fill the navigator. Every route
 * passes through add(), and the ways out take the route off the stack before discard() hides its
 * widget and schedules its deletion. updateVisibility() then derives from the stack what is shown
 * and in which order, from the topmost page upwards. An event filter on the route widgets covers
 * those deleted by other code, so the stack doesn't keep a dead route. Dialogs sit in a barrier
 * widget that dims the pages and handles clicks beside the content.
 */
#include "app/navigator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

// The navigator used when a widget has none among its parents. The guarded pointer turns null when
// that navigator is destroyed, and the next one created then takes the place.
QPointer<Navigator>& key()
{
    static QPointer<Navigator> navigator;
    return navigator;
}

// The dimmed layer under a dialog; it centres the dialog, or docks a bottom sheet.
class Barrier : public QWidget {
public:
    Barrier(QWidget* content, RouteKind kind, QWidget* parent)
        : QWidget(parent)
        , m_content(content)
        , m_kind(kind)
    {
        setAttribute(Qt::WA_StyledBackground, false);
        // The barrier becomes the content's parent, so discarding the barrier deletes the dialog
        // too. The content paints its own background, or the dimming would show through it.
        content->setParent(this);
        content->setAutoFillBackground(true);
    }

    QWidget* content() const { return m_content; }

    // Takes the size hint, raised to the minimum size and cut to the barrier. In a barrier of 400
    // x 300, content of 200 x 100 is centred at (100, 100); as a bottom sheet it gets the full
    // width of 400 and starts at y = 200.
    void placeContent()
    {
        if (!m_content)
            return;
        QSize hint = m_content->sizeHint().expandedTo(m_content->minimumSize());
        hint = hint.boundedTo(size());
        if (m_kind == RouteKind::BottomSheet) {
            const int h = std::min(hint.height(), height());
            m_content->setGeometry(0, height() - h, width(), h);
        } else {
            m_content->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2,
                                   hint.width(), hint.height());
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 138));
    }
    void resizeEvent(QResizeEvent*) override { placeContent(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (m_content && !m_content->geometry().contains(e->position().toPoint()))
            m_pressedOutside = true;
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool outside = m_content && !m_content->geometry().contains(e->position().toPoint());
        // Both press and release must fall outside the content, so a drag that begins in the
        // dialog and ends beside it does not close it. The route's widget is deleted later, not
        // within dismiss(), so the barrier still exists for the reset below.
        if (m_pressedOutside && outside)
            if (auto* nav = Navigator::of(this))
                nav->dismiss(this);
        m_pressedOutside = false;
    }

private:
    QPointer<QWidget> m_content;
    RouteKind m_kind;
    bool m_pressedOutside = false;
};

// A route fills the navigator; a dialog's content is placed again inside its barrier.
void fill(QWidget* route, const QRect& area)
{
    route->setGeometry(area);
    if (auto* barrier = dynamic_cast<Barrier*>(route))
        barrier->placeContent();
}

} // namespace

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
    setFocusPolicy(Qt::StrongFocus);
    // Only the first navigator registers itself; later ones leave it in place unless
    // setNavigatorKey() is called.
    if (!key())
        key() = this;
}

Navigator::~Navigator()
{
    // Route widgets are our children and go with us; forget the stack first so that nothing
    // reacts to their removal.
    m_routes.clear();
}

// Finds the nearest navigator, the widget itself included, then falls back to the registered one.
// The result can be null.
Navigator* Navigator::of(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget())
        if (auto* nav = qobject_cast<Navigator*>(const_cast<QWidget*>(w)))
            return nav;
    return navigatorKey();
}

Navigator::RouteId Navigator::add(QWidget* widget, QWidget* content, RouteKind kind,
                                  bool dismissible, Transition transition)
{
    widget->setParent(this);
    widget->installEventFilter(this);
    const RouteId id = m_nextId++;
    m_routes.push_back(Route{id, kind, dismissible, widget, content});
    fill(widget, rect());
    widget->show();
    widget->raise();
    // With a transition the update waits for the end of the animation, so that the pages below
    // remain visible while the new one slides over them. Dialogs appear at once.
    if (transition == Transition::None || kind != RouteKind::Page)
        updateVisibility();
    else
        animateIn(widget, transition);
    emit routesChanged();
    return id;
}

void Navigator::animateIn(QWidget* widget, Transition transition)
{
    if (m_animation)
        m_animation->stop(); // the last one lands where it is; updateVisibility fixes the rest
    // In a navigator of 800 x 600 a page from the bottom starts at (0, 600) and takes 200 ms; any
    // other transition starts at (800, 0) and takes 300 ms.
    const QPoint start =
        transition == Transition::BottomToTop ? QPoint(0, height()) : QPoint(width(), 0);
    // The page is the animation's parent, so a page deleted halfway takes the animation with it.
    auto* anim = new QPropertyAnimation(widget, "pos", widget);
    anim->setStartValue(start);
    anim->setEndValue(QPoint(0, 0));
    anim->setDuration(transition == Transition::BottomToTop ? 200 : 300);
    anim->setEasingCurve(transition == Transition::BottomToTop ? QEasingCurve::Linear
                                                               : QEasingCurve::OutCubic);
    // add() has already laid the page out at (0, 0), its final place, so it is moved out to the
    // start first.
    widget->move(start);
    m_animation = anim;
    connect(anim, &QPropertyAnimation::finished, this, [this] { updateVisibility(); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

Navigator::RouteId Navigator::push(QWidget* page, Transition transition)
{
    return add(page, page, RouteKind::Page, false, transition);
}

// The old top leaves the stack before the push, so listeners of routesChanged never see both; its
// widget is hidden only after the new page is shown. The top may be a dialog, and on an empty
// stack this is a plain push.
Navigator::RouteId Navigator::pushReplacement(QWidget* page, Transition transition)
{
    std::vector<Route> removed;
    if (!m_routes.empty()) {
        removed.push_back(m_routes.back());
        m_routes.pop_back();
    }
    const RouteId id = push(page, transition);
    for (const auto& r : removed)
        discard(r);
    return id;
}

// Asks keep about every route and does not stop at the first match: with routes 1, 2, 3 and a keep
// that accepts only 2, both 1 and 3 go. Kept routes retain their order below the new page, and an
// empty keep removes them all.
Navigator::RouteId Navigator::pushAndRemoveUntil(QWidget* page, Transition transition,
                                                 const std::function<bool(const Route&)>& keep)
{
    std::vector<Route> kept;
    std::vector<Route> removed;
    for (const auto& r : m_routes)
        (keep && keep(r) ? kept : removed).push_back(r);
    m_routes = kept;
    const RouteId id = push(page, transition);
    for (const auto& r : removed)
        discard(r);
    return id;
}

Navigator::RouteId Navigator::showDialog(QWidget* content, DialogOptions options)
{
    auto* barrier = new Barrier(content, options.kind, this);
    return add(barrier, content, options.kind, options.dismissible, Transition::None);
}

// Expects the route to be off the stack already. The filter is removed first, so the deletion
// scheduled here is not reported back to eventFilter().
void Navigator::discard(const Route& route)
{
    if (route.widget) {
        route.widget->removeEventFilter(this);
        route.widget->hide();
        route.widget->deleteLater();
    }
}

// Never removes the last route, so the navigator is not left blank. It ignores dismissible, which
// only concerns the user's own ways of closing.
bool Navigator::pop()
{
    if (m_routes.size() <= 1)
        return false;
    const Route top = m_routes.back();
    m_routes.pop_back();
    discard(top);
    updateVisibility();
    emit routesChanged();
    return true;
}

// Unlike pop(), this may take a route from the middle of the stack and also the last one. The
// route is copied because erase() invalidates the iterator.
bool Navigator::removeRoute(RouteId id)
{
    auto it =
        std::find_if(m_routes.begin(), m_routes.end(), [id](const Route& r) { return r.id == id; });
    if (it == m_routes.end())
        return false;
    const Route route = *it;
    m_routes.erase(it);
    discard(route);
    updateVisibility();
    emit routesChanged();
    return true;
}

// Climbs from the given widget to the one that is a route; for a dialog's content that is its
// barrier. Returning straight after the removal matters, as removeRoute() changes the vector being
// looped over.
bool Navigator::removeRouteOf(const QWidget* inside)
{
    for (const QWidget* w = inside; w && w != this; w = w->parentWidget()) {
        for (const auto& r : m_routes)
            if (r.widget == w)
                return removeRoute(r.id);
    }
    return false;
}

bool Navigator::dismiss(const QWidget* overlay)
{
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

// Shows the topmost page and what lies above it and hides the rest: for page, page, dialog the
// first is hidden. Raising in stack order makes the widgets overlap in the same order. Without any
// page firstShown stays 0 and everything is shown.
void Navigator::updateVisibility()
{
    std::size_t firstShown = 0;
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
            w->raise();
        } else {
            w->hide();
        }
    }
}

// Hidden routes are resized as well, so they already fit when they are uncovered.
void Navigator::layoutRoutes()
{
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
        auto it = std::find_if(m_routes.begin(), m_routes.end(),
                               [watched](const Route& r) { return r.widget == watched; });
        if (it != m_routes.end()) {
            // The route is erased before the update, which would otherwise show the dying widget
            // again. The event is still passed on below, so the deletion goes ahead.
            m_routes.erase(it);
            updateVisibility();
            emit routesChanged();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    // Pages are pushed as not dismissible, so Escape closes only a dismissible dialog on top. If
    // that dialog is the only route, pop() refuses, yet the key still counts as handled.
    if (event->key() == Qt::Key_Escape && !m_routes.empty() && m_routes.back().dismissible) {
        pop();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ulvo
