#pragma once

#include "apiservices/models/login/login_response_model.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "redux/AppState.h"
#include "widget/popups/confirm_dialog.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace ulvo {

// "Are you sure you want to end the lecture?" under an empty title, over a solo class room's
// page; "No", the close icon and a tap outside close it. "Yes" follows the root store's
// recording slice: its spinner shows while a stop runs, and presses are ignored then.
class LeaveSoloClassPopup : public StoreScreen<AppState, ConfirmDialog> {
    Q_OBJECT
public:
    // `user`: who is signed in as the popup opens, for the home page after the stop.
    LeaveSoloClassPopup(QString soloClassRoomId, LoginResponseModelResult user,
                        QWidget* parent = nullptr);

    // Opens the popup over the context's page (the room page of that room); its route id.
    static Navigator::RouteId open(const QWidget* context, QString soloClassRoomId);

    const QString& soloClassRoomId() const { return m_roomId; }

    // "Yes": stops the room's recording and, once it is stopped, opens a new home page. A room
    // that the solo class slice no longer holds has no recording to stop here.
    void leaveOrEnd();
    // Pushes a new home page for the user; the room pages and the form beneath them leave the
    // stack.
    static void navigateToHomeScreen(const QPointer<Navigator>& navigator,
                                     const LoginResponseModelResult& user);

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    QString m_roomId;
    LoginResponseModelResult m_user;
    std::weak_ptr<AppStore> m_store;
};

} // namespace ulvo
