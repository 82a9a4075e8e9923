#include "base/text_form.h"
#include "redux/app_state.h"

#include <utility>

namespace ulvo {

void appStateReducer(AppState& s, const Action& a)
{
    if (a.is<session::ClearUserData>()) {
        AppState cleared;
        cleared.loginState = std::move(s.loginState);
        cleared.navbarAppState = std::move(s.navbarAppState);
        s = std::move(cleared);
        return;
    }
    // Each slice changes where it stands: one the action is not for costs its reducer's tests.
    reduceSlice(s.userDataAppState, a);
    reduceSlice(s.loginState, a);
    reduceSlice(s.upcomingWidgetAppState, a);
    reduceSlice(s.chatWidgetAppState, a);
    reduceSlice(s.peersWidgetAppState, a);
    reduceSlice(s.uploadLiveclassFileAppState, a);
    reduceSlice(s.navbarAppState, a);
    reduceSlice(s.tpStreamAppState, a);
    reduceSlice(s.previewDataAppState, a);
    reduceSlice(s.recordingPlayerAppState, a);
    reduceSlice(s.pollTimerAppState, a);
    reduceSlice(s.examPortalAppState, a);
    reduceSlice(s.soloClassDetailDataAppState, a);
}

std::shared_ptr<AppStore> createAppStore()
{
    return AppStore::create(appStateReducer, AppState{});
}

QString AppState::toString() const
{
    return text::form("AppState",
                      {{"userDataAppState", userDataAppState.toString()},
                       {"loginState", loginState.toString()},
                       {"upcomingWidgetAppState", upcomingWidgetAppState.toString()},
                       {"chatWidgetAppState", chatWidgetAppState.toString()},
                       {"peersWidgetAppState", peersWidgetAppState.toString()},
                       {"uploadLiveclassFileAppState", uploadLiveclassFileAppState.toString()},
                       {"navbarAppState", navbarAppState.toString()},
                       {"tpStreamAppState", tpStreamAppState.toString()},
                       {"previewDataAppState", previewDataAppState.toString()},
                       {"recordingPlayerAppState", recordingPlayerAppState.toString()},
                       {"pollTimerAppState", pollTimerAppState.toString()},
                       {"examPortalAppState", examPortalAppState.toString()},
                       {"soloClassDetailDataAppState", soloClassDetailDataAppState.toString()}});
}

} // namespace ulvo
