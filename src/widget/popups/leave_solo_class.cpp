/*
 * Asks whether to end the lecture, using a generic confirm dialog with a small child object that
 * carries the room id and the user. Opening it creates the dialog first, then attaches the child
 * and ties the spinner to the store. "Yes" finds the child again through the dialog, checks that
 * the store still holds the same room, and dispatches the stop, whose callback opens the home
 * page.
 */
#include "widget/popups/leave_solo_class.h"

#include "app/main_scaffold.h"
#include "base/ui/base.h"
#include "pages/common/recordingplayer/ui/recording_player_thunks.h"
#include "pages/home/home_screen.h"
#include "redux/app_state.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/confirm_dialog.h"

namespace ulvo {

Navigator::RouteId LeaveSoloClassPopup::show(const QWidget* context, QString soloClassRoomId)
{
    // Without a store nothing is opened and the route id is 0.
    const std::shared_ptr<AppStore> store = findStore<AppState>(context);
    if (!store)
        return 0;
    ConfirmRequest request;
    request.text = QStringLiteral("Are you sure you want to end the lecture?");
    request.dismissible = true;
    // The spinner follows the stop itself, through the recording slice.
    request.spinOnYes = false;
    const Navigator::RouteId id = showConfirm(context, request, [](ConfirmDialog& dialog) {
        // The child does not exist yet when this callback is handed over, so it is looked up when
        // "Yes" is pressed.
        if (LeaveSoloClassPopup* popup = LeaveSoloClassPopup::of(&dialog))
            popup->leaveOrEnd();
    });
    ConfirmDialog* dialog = ConfirmDialog::find(id, context);
    if (!dialog)
        return id;
    dialog->setObjectName(QStringLiteral("LeaveSoloClassPopup"));
    // The dialog is the QObject parent and deletes this object, so no pointer is kept.
    new LeaveSoloClassPopup(dialog, std::move(soloClassRoomId),
                            getUserDataFromStore(store->state()));
    // The slice's `isDeleted` flag serves here as the sign that a stop is running.
    connectStore(
        store, dialog, [](const AppState& s) { return s.recordingPlayerAppState.isDeleted; },
        [dialog](bool stopping) { dialog->setLoading(stopping); });
    return id;
}

LeaveSoloClassPopup* LeaveSoloClassPopup::of(const ConfirmDialog* dialog)
{
    return dialog ? dialog->findChild<LeaveSoloClassPopup*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

LeaveSoloClassPopup::LeaveSoloClassPopup(ConfirmDialog* dialog, QString soloClassRoomId,
                                         LoginResponseModelResult user)
    : QObject(dialog)
    , m_roomId(std::move(soloClassRoomId))
    , m_user(std::move(user))
{
}

ConfirmDialog* LeaveSoloClassPopup::dialog() const
{
    // The cast holds because the constructor accepts only a ConfirmDialog as parent; reparenting
    // this object would break it.
    return static_cast<ConfirmDialog*>(parent());
}

void LeaveSoloClassPopup::leaveOrEnd()
{
    ConfirmDialog* popup = dialog();
    const std::shared_ptr<AppStore> store = findStore<AppState>(popup);
    if (!store || popup->isLoading())
        return;
    // The slice holds another room (this page lies beneath a newer one): its recording is not
    // this room's to stop.
    if (store->state().soloClassDetailDataAppState.roomId != m_roomId) {
        popup->closeDialog();
        showToast(popup, QStringLiteral("No recording found to stop"), ToastKind::Error);
        return;
    }
    // The callback captures a guarded navigator and a copy of the user, not `this`, because the
    // dialog may be gone by the time the stop completes.
    const QPointer<Navigator> navigator(Navigator::of(popup));
    store->dispatch(stopSoloClassLecture(
        popup, [navigator, user = m_user] { navigateToHomeScreen(navigator, user); }));
}

void LeaveSoloClassPopup::navigateToHomeScreen(const QPointer<Navigator>& navigator,
                                               const LoginResponseModelResult& user)
{
    if (navigator)
        pushWithoutAnimation(navigator, new HomeScreen(user));
}

} // namespace ulvo
