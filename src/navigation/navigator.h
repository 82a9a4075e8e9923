#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPropertyAnimation;

namespace ulvo {

enum class Transition {
    None,        // shown at once, removed at once
    Standard,    // the page slides in from the right
    BottomToTop, // the page slides up from the bottom (200 ms, linear)
};

enum class RouteKind { Page, Dialog, BottomSheet };

// Where a dialog stands in the window (bottom sheets always dock at the bottom).
enum class DialogPlacement {
    Center,      // centred in the window, within the inset
    RightEdge,   // against the right edge, from the top to the bottom (within the inset)
    UnderAnchor, // at a widget: under it, or at `anchorOffset` from its top-left corner
};

// The standard margin of a centred or right-edge dialog from the window's edges.
inline constexpr QMargins kDialogInset{40, 24, 40, 24};

struct DialogOptions {
    bool dismissible = true; // a tap on the barrier or Escape closes it
    RouteKind kind = RouteKind::Dialog;
    DialogPlacement placement = DialogPlacement::Center;
    // The inset applies while the window is wider than 600 pixels; true keeps it at every width.
    bool insetAtEveryWidth = false;
    // UnderAnchor: the widget the dialog hangs from, and where its top-left corner goes relative
    // to the widget's top-left corner (default: right under the widget). Kept inside the window.
    QPointer<QWidget> anchor{};
    std::optional<QPoint> anchorOffset{};
    // False: a clear barrier (a menu); it still catches the taps outside.
    bool dimmed = true;
};

// A page that frames another (bars around it) names the page it frames: a pushed frame gives the
// keyboard focus to that page's first control, before the bars'.
class PageFrame {
public:
    virtual ~PageFrame() = default;
    virtual QWidget* framedPage() const = 0;
};

// The one route stack of the main window: pages, and above them dialogs and bottom sheets as
// overlay routes. The topmost page is shown with every overlay route above it; pages and dialogs
// below it are hidden and come back when it is popped. Never a nested event loop.
class Navigator : public QWidget {
    Q_OBJECT
public:
    using RouteId = quint64;

    struct Route {
        RouteId id = 0;
        RouteKind kind = RouteKind::Page;
        bool dismissible = false;
        QPointer<QWidget> widget; // the page, or the overlay (barrier with its content)
        QPointer<QWidget> content;
        QPointer<QWidget> focusBefore; // where the focus was when the route was added
    };

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    RouteId push(QWidget* page, Transition transition = Transition::Standard);
    RouteId pushReplacement(QWidget* page, Transition transition = Transition::Standard);
    // Pushes the page and removes every route below it that `keep` does not accept (all of
    // them when `keep` is empty), dialogs included.
    RouteId pushAndRemoveUntil(QWidget* page, Transition transition = Transition::None,
                               const std::function<bool(const Route&)>& keep = {});
    // Shows the content above the current page as an overlay route. Keyboard focus moves into
    // it and stays there (Tab cycles inside); the routes below take no key or mouse input.
    RouteId showDialog(QWidget* content, DialogOptions options = {});

    // Removes the top route; false when only one route (or none) is left.
    bool pop();
    bool canPop() const { return m_routes.size() > 1; }
    // The back action: removes the top route only when it is a page with a route below it;
    // a dialog or sheet on top stays.
    bool popPage();
    // True when a dialog or bottom sheet is the top route.
    bool hasOverlayOnTop() const;
    // Removes a route wherever it is in the stack; false when it is gone already.
    bool removeRoute(RouteId id);
    // Puts `page` where the page route `id` stands, without a transition: under the routes above
    // it, unseen while they cover it. The new route's id; 0 when there is no such page route.
    RouteId replaceRoute(RouteId id, QWidget* page);
    // Removes the route that holds the widget (a dialog closing itself).
    bool removeRouteOf(const QWidget* inside);
    bool contains(RouteId id) const;
    // A tap outside a dialog: closes it only when it is dismissible.
    bool dismiss(const QWidget* overlay);

    const std::vector<Route>& routes() const { return m_routes; }
    // The content of a route (the page, or the dialog inside its barrier); null when gone.
    QWidget* content(RouteId id) const;
    QWidget* topWidget() const;
    QWidget* topContent() const;
    QWidget* currentPage() const;

    // The navigator that holds the widget, else the application's one.
    static Navigator* of(const QWidget* context);

signals:
    void routesChanged();
    // After a route has left the stack (popped, removed, replaced or deleted from outside).
    void routeRemoved(Navigator::RouteId id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    class InputGuard;
    friend class InputGuard;

    RouteId add(QWidget* widget, QWidget* content, RouteKind kind, bool dismissible,
                Transition transition);
    void discard(const Route& route);
    // Tells about the removed routes and puts the focus where the new top route wants it.
    void afterRemoval(const std::vector<Route>& removed, bool byPush = false);
    void layoutRoutes();
    void updateVisibility();
    void updateGuard();
    void focusTopOverlay();
    // The page's first control takes the keyboard focus, else the page itself.
    void focusPage(QWidget* page);
    // True for a widget of a route below an overlay on top: it takes no input.
    bool isBlocked(const QWidget* widget) const;
    void animateIn(QWidget* widget, Transition transition);

    std::vector<Route> m_routes;
    RouteId m_nextId = 1;
    QPointer<QPropertyAnimation> m_animation;
    std::unique_ptr<InputGuard> m_guard;
};

// The application's navigator (the one in the main window), reachable without a screen context.
Navigator* navigatorKey();
// The first control that Tab reaches inside `root`, in tab order; null when it holds none.
QWidget* firstTabStop(QWidget* root);
void setNavigatorKey(Navigator* navigator);

} // namespace ulvo
