#include "base/text_form.h"
#include "redux/app_state.h"

#include <utility>

namespace ulvo {

AppState appStateReducer(AppState&& s, const Action& a)
{
    if (a.is<session::ClearUserData>()) {
        AppState cleared;
        cleared.loginState = std::move(s.loginState);
        cleared.navbarAppState = std::move(s.navbarAppState);
        return cleared;
    }
    // Each slice is moved through its reducer and back: one the action is not for costs a few
    // pointer moves, where a copy would take and drop a reference for every shared field.
    const auto reduce = [&a](auto& slice, auto reducer) { slice = reducer(std::move(slice), a); };
    reduce(s.userDataAppState, userStateReducer);
    reduce(s.loginState, loginStateReducer);
    reduce(s.upcomingWidgetAppState, upcomingWidgetReducer);
    reduce(s.chatWidgetAppState, chatMessageStateReducer);
    reduce(s.peersWidgetAppState, peersMessageStateReducer);
    reduce(s.uploadLiveclassFileAppState, uploadLiveclassFileStateReducer);
    reduce(s.navbarAppState, navbarStateReducer);
    reduce(s.tpStreamAppState, tpStreamStateReducer);
    reduce(s.previewDataAppState, previewDataReducer);
    reduce(s.recordingPlayerAppState, recordingPlayerReducer);
    reduce(s.pollTimerAppState, polltimerStateReducer);
    reduce(s.examPortalAppState, examPortalStateReducer);
    reduce(s.soloClassDetailDataAppState, soloClassDetailDataReducer);
    return std::move(s);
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
