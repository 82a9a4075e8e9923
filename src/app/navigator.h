#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QPropertyAnimation;

namespace ulvo {

enum class Transition {
    None,        // shown at once, removed at once
    Standard,    // the page slides in from the right
    BottomToTop, // the page slides up from the bottom (200 ms, linear)
};

enum class RouteKind { Page, Dialog, BottomSheet };

struct DialogOptions {
    bool dismissible = true; // a tap on the barrier or Escape closes it
    RouteKind kind = RouteKind::Dialog;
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
    };

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    RouteId push(QWidget* page, Transition transition = Transition::Standard);
    RouteId pushReplacement(QWidget* page, Transition transition = Transition::Standard);
    // Pushes the page and removes every route below it that `keep` does not accept (all of
    // them when `keep` is empty), dialogs included.
    RouteId pushAndRemoveUntil(QWidget* page, Transition transition = Transition::None,
                               const std::function<bool(const Route&)>& keep = {});
    RouteId showDialog(QWidget* content, DialogOptions options = {});

    // Removes the top route; false when only one route (or none) is left.
    bool pop();
    bool canPop() const { return m_routes.size() > 1; }
    // Removes a route wherever it is in the stack; false when it is gone already.
    bool removeRoute(RouteId id);
    // Removes the route that holds the widget (a dialog closing itself).
    bool removeRouteOf(const QWidget* inside);
    bool contains(RouteId id) const;
    // A tap outside a dialog: closes it only when it is dismissible.
    bool dismiss(const QWidget* overlay);

    const std::vector<Route>& routes() const { return m_routes; }
    QWidget* topWidget() const;
    QWidget* topContent() const;
    QWidget* currentPage() const;

    // The navigator that holds the widget, else the application's one.
    static Navigator* of(const QWidget* context);

signals:
    void routesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RouteId add(QWidget* widget, QWidget* content, RouteKind kind, bool dismissible,
                Transition transition);
    void discard(const Route& route);
    void layoutRoutes();
    void updateVisibility();
    void animateIn(QWidget* widget, Transition transition);

    std::vector<Route> m_routes;
    RouteId m_nextId = 1;
    QPointer<QPropertyAnimation> m_animation;
};

// The application's navigator (the one in the main window), reachable without a screen context.
Navigator* navigatorKey();
void setNavigatorKey(Navigator* navigator);

} // namespace ulvo
