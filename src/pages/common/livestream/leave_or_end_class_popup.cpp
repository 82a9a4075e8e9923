/*
 * Asks the viewer to confirm ending or leaving the class and carries out the answer by role. The
 * store's isClassEnded flag reaches m_classEnded and the spinner through attach, and the "Yes"
 * callback reads it at each press to choose between acting and doing nothing.
 */
#include "pages/common/livestream/leave_or_end_class_popup.h"

#include "socket/mainsocket.h"
#include "widget/popups/dialog_route.h"
#include "widget/popups/ui/class_dialog.h"

namespace ulvo {

namespace {

ConfirmRequest requestFor(bool isTeacher)
{
    ConfirmRequest request;
    request.text = QStringLiteral("Are you sure you want ") +
                   (isTeacher ? QStringLiteral("end") : QStringLiteral("leave")) +
                   QStringLiteral(" the class?");
    // The spinner follows the pending end of the class, not the press.
    request.spinOnYes = false;
    return request;
}

} // namespace

LeaveOrEndClassPopup::LeaveOrEndClassPopup(bool isTeacher, QWidget* parent)
    : StoreScreen<AppState, ConfirmDialog>(
          requestFor(isTeacher),
          [this](ConfirmDialog&) {
              if (m_classEnded)
                  defaultLoaderFunction();
              else
                  leaveOrEnd();
          },
          parent)
    , m_isTeacher(isTeacher)
{
    setObjectName(QStringLiteral("LeaveOrEndClassPopup"));
}

int LeaveOrEndClassPopup::open(QWidget* context, bool isTeacher)
{
    return showClassDialog(context, new LeaveOrEndClassPopup(isTeacher),
                           DialogOptions{.dismissible = true});
}

void LeaveOrEndClassPopup::attach(const std::shared_ptr<AppStore>& store)
{
    // Held weakly, so an open dialog does not keep the store alive. Until attach has run,
    // leaveOrEnd finds no store and returns without closing the dialog.
    m_store = store;
    connectStore(
        store, this,
        [](const AppState& s) -> const auto& { return s.chatWidgetAppState.isClassEnded; },
        [this](bool ended) {
            m_classEnded = ended;
            setLoading(ended);
        });
}

void LeaveOrEndClassPopup::leaveOrEnd()
{
    auto store = m_store.lock();
    if (!store)
        return;
    if (m_isTeacher) {
        const DialogRoute route = dialogRouteOf(this);
        // No closeDialog here, unlike the student's path below: the route id goes along with the
        // request instead.
        endMeetHandler(store, route.id);
        return;
    }
    leaveRoomHandler(store, LeaveReason::OwnLeave);
    closeDialog();
}

} // namespace ulvo
