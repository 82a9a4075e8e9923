/*
 * Builds the store from a default AppState and runs its actions through one root reducer that
 * edits the state in place. Clearing the user's data is handled there first and ends the call; any
 * other action goes to the slice reducers in turn, each given only its own slice. The text form
 * joins the slices' own toString results under their field names.
 */
#include "base/text_form.h"
#include "redux/AppState.h"

#include <utility>

namespace ulvo {

void appStateReducer(AppState& s, const Action& a)
{
    if (a.is<session::ClearUserData>()) {
        // Starts from defaults, so a slice added to AppState later is cleared too, unless it is
        // carried over like the two below.
        AppState cleared;
        cleared.loginState = std::move(s.loginState);
        cleared.navbarAppState = std::move(s.navbarAppState);
        // Both kept slices must be moved out before this assignment, which overwrites the whole of
        // s.
        s = std::move(cleared);
        // The slice reducers are not run for ClearUserData, so a reaction to it inside one of them
        // would have no effect here.
        return;
    }
    // Each slice changes where it stands: one the action is not for costs its reducer's tests.
    userStateReducer(s.userDataAppState, a);
    loginStateReducer(s.loginState, a);
    upcomingWidgetReducer(s.upcomingWidgetAppState, a);
    chatMessageStateReducer(s.chatWidgetAppState, a);
    peersMessageStateReducer(s.peersWidgetAppState, a);
    uploadLiveclassFileStateReducer(s.uploadLiveclassFileAppState, a);
    navbarStateReducer(s.navbarAppState, a);
    tpStreamStateReducer(s.tpStreamAppState, a);
    previewDataReducer(s.previewDataAppState, a);
    recordingPlayerReducer(s.recordingPlayerAppState, a);
    polltimerStateReducer(s.pollTimerAppState, a);
    examPortalStateReducer(s.examPortalAppState, a);
    soloClassDetailDataReducer(s.soloClassDetailDataAppState, a);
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
