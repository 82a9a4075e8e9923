#pragma once

#include "navigation/navigator.h"

#include <QPointer>

class QWidget;

namespace ulvo {

// The overlay route that holds a dialog, taken when its request starts: the reply closes this
// route and no other, so a dialog the user closed meanwhile closes nothing when it comes.
struct DialogRoute {
    QPointer<Navigator> navigator;
    Navigator::RouteId id = 0;

    // Removes the route if it is still there.
    void close() const;
};

// The route of the dialog that holds `inside`; an empty one when it stands in none.
DialogRoute dialogRouteOf(const QWidget* inside);

} // namespace ulvo
