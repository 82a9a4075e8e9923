#pragma once

#include "base/action.h"
#include "base/store.h"
#include "pages/common/recordingplayer/recording_player_redux.h"
#include "pages/common/upcomingclasses/upcoming_class_widget_redux.h"
#include "pages/examportal/exam_portal_redux.h"
#include "pages/login/login_redux.h"
#include "pages/teacher/soloclassrecording/redux/soloclass_redux.h"
#include "redux/userData/userdata_redux.h"
#include "socket/redux/chat_widget_redux.h"
#include "socket/redux/peers_widget_redux.h"
#include "socket/redux/poll_timer_redux.h"
#include "socket/redux/preview_data_redux.h"
#include "socket/redux/tp_stream_redux.h"
#include "widget/navbar/navbar_redux.h"
#include "widget/popups/uploadLiveclassFile/upload_liveclass_file_redux.h"

#include <QString>

#include <memory>

namespace ulvo {

// The root state: the slices that several screens share, in this order.
struct AppState {
    UserDataAppState userDataAppState;
    LoginAppState loginState;
    UpcomingWidgetAppState upcomingWidgetAppState;
    ChatWidgetAppState chatWidgetAppState;
    PeersWidgetAppState peersWidgetAppState;
    UploadLiveclassFileAppState uploadLiveclassFileAppState;
    NavbarAppState navbarAppState;
    TPStreamAppState tpStreamAppState;
    PreviewDataAppState previewDataAppState;
    RecordingPlayerAppState recordingPlayerAppState;
    PollTimerAppState pollTimerAppState;
    ExamPortalAppState examPortalAppState;
    SoloClassDetailDataAppState soloClassDetailDataAppState;

    bool operator==(const AppState&) const = default;
    QString toString() const;
};

using AppStore = Store<AppState>;

namespace session {
// A session ends: every slice that holds what the signed-in user loaded (the user, the upcoming
// lists, the live class's slices, the preview, the players, the poll timer, the exam portal and
// the solo class) goes back to its initial value. The sign-in form and the navigation selection
// stay: they hold nothing of the user's.
struct ClearUserData {};
} // namespace session

// Hands every action to each slice's reducer in field order, in place.
void appStateReducer(AppState& state, const Action& action);

// The root store as the client starts it: the reducer above, the initial state, thunks only.
std::shared_ptr<AppStore> createAppStore();

} // namespace ulvo
