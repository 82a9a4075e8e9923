/*
 * Stores which navigation entry is selected: the reducer replaces the state on
 * UpdateSelectedButton and leaves it untouched for other actions, and a thunk sends that action
 * with "Home".
 */
#include "widget/navbar/navbar_redux.h"

#include "base/text_form.h"
#include "redux/AppState.h"

namespace ulvo {

QString NavbarAppState::toString() const
{
    return text::form("NavbarAppState", {{"selectedButton", selectedButton}});
}

void navbarStateReducer(NavbarAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<navbar::UpdateSelectedButton>())
        state = NavbarAppState{a->value};
}

Thunk<AppState> setNavbardefaultbutton()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        store->dispatch(navbar::UpdateSelectedButton{QStringLiteral("Home")});
    };
}

} // namespace ulvo
