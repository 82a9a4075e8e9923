/*
 * Asks for confirmation and then ends the recording of one room. open() collects the store, the
 * navigator and the signed-in user and shows the popup; attach() ties the spinner to the store;
 * leaveOrEnd() checks the room and dispatches the stop, whose callback goes to the home page.
 */
#include "pages/teacher/soloclassrecording/widgets/leave_solo_class.h"

#include "navigation/page_moves.h"
#include "pages/common/recordingplayer/ui/recording_player_thunks.h"
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"

namespace ulvo {

namespace {

ConfirmRequest endRequest()
{
    ConfirmRequest request;
    request.text = QStringLiteral("Are you sure you want to end the lecture?");
    // The spinner follows the stop itself, through the recording slice.
    request.spinOnYes = false;
    return request;
}

} // namespace

LeaveSoloClassPopup::LeaveSoloClassPopup(QString soloClassRoomId, LoginResponseModelResult user,
                                         QWidget* parent)
    : StoreScreen<AppState, ConfirmDialog>(
          endRequest(), [this](ConfirmDialog&) { leaveOrEnd(); }, parent)
    , m_roomId(std::move(soloClassRoomId))
    , m_user(std::move(user))
{
    setObjectName(QStringLiteral("LeaveSoloClassPopup"));
}

Navigator::RouteId LeaveSoloClassPopup::open(const QWidget* context, QString soloClassRoomId)
{
    // Both are looked up before the popup is made, so a failed lookup returns 0 with nothing to
    // delete.
    const std::shared_ptr<AppStore> store = findStore<AppState>(context);
    Navigator* nav = Navigator::of(context);
    if (!store || !nav)
        return 0;
    auto* popup =
        new LeaveSoloClassPopup(std::move(soloClassRoomId), getUserDataFromStore(store->state()));
    return nav->showDialog(popup, DialogOptions{.dismissible = true});
}

void LeaveSoloClassPopup::attach(const std::shared_ptr<AppStore>& store)
{
    // Held weakly, so the popup does not keep the store alive. Until this runs the pointer is
    // empty and leaveOrEnd() does nothing.
    m_store = store;
    connectStore(
        store, this,
        [](const AppState& s) -> const auto& { return s.recordingPlayerAppState.isDeleted; },
        [this](bool stopping) { setLoading(stopping); });
}

void LeaveSoloClassPopup::leaveOrEnd()
{
    const std::shared_ptr<AppStore> store = m_store.lock();
    if (!store || isLoading())
        return;
    // The slice holds another room (this page lies beneath a newer one): its recording is not
    // this room's to stop.
    if (store->state().soloClassDetailDataAppState.roomId != m_roomId) {
        closeDialog();
        showToast(this, QStringLiteral("No recording found to stop"), ToastKind::Error);
        return;
    }
    // The callback takes a guarded navigator and its own copy of the user instead of the popup,
    // since the popup may be gone when the stop completes.
    const QPointer<Navigator> navigator(Navigator::of(this));
    store->dispatch(stopSoloClassLecture(
        this, [navigator, user = m_user] { navigateToHomeScreen(navigator, user); }));
}

void LeaveSoloClassPopup::navigateToHomeScreen(const QPointer<Navigator>& navigator,
                                               const LoginResponseModelResult& user)
{
    // The room ended goes, and the form that opened it: no back move starts it again.
    if (navigator)
        goHomeLeaving(
            navigator, user,
            [](const QWidget* page) { return qobject_cast<const Soloclassroomscreen*>(page); },
            Transition::None);
}

} // namespace ulvo
