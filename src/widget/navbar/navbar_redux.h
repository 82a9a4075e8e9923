#pragma once

#include "base/action.h"
#include "base/store.h"

#include <QString>

namespace ulvo {

struct AppState;

// The key of the highlighted navigation entry.
struct NavbarAppState {
    QString selectedButton = QStringLiteral("Home");

    bool operator==(const NavbarAppState&) const = default;
    QString toString() const;
};

namespace navbar {
struct UpdateSelectedButton {
    QString value;
};
} // namespace navbar

void navbarStateReducer(NavbarAppState& state, const Action& action);

// Selects "Home" again (sign-out, leaving a live room).
Thunk<AppState> setNavbardefaultbutton();

} // namespace ulvo
