/*
 * Finds the overlay route around a widget and closes it later by its id, even after the widget is
 * gone.
 */
#include "widget/popups/dialog_route.h"

#include <QWidget>

namespace ulvo {

void DialogRoute::close() const
{
    if (navigator && id != 0)
        navigator->removeRoute(id);
}

DialogRoute dialogRouteOf(const QWidget* inside)
{
    DialogRoute route;
    if (!inside)
        return route;
    Navigator* nav = Navigator::of(inside);
    if (!nav)
        return route;
    // The loop does not stop at a match, so of several matching routes the last in the list wins.
    for (const auto& r : nav->routes()) {
        if (r.kind == RouteKind::Page || !r.widget)
            continue;
        if (r.widget == inside || r.widget->isAncestorOf(inside)) {
            route.navigator = nav;
            route.id = r.id;
        }
    }
    return route;
}

} // namespace ulvo
