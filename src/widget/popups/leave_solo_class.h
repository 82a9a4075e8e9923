#pragma once

#include "apiservices/models/login/login_response_model.h"
#include "app/navigator.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace ulvo {

class ConfirmDialog;

// The question that ends a solo class room's recording: "Are you sure you want to end the
// lecture?" with "No" and "Yes" under an empty title, dismissible. "Yes" follows the root store's
// recording slice (its spinner while a stop runs, and ignored then). It belongs to the dialog
// and ends with it.
class LeaveSoloClassPopup : public QObject {
    Q_OBJECT
public:
    // Opens the question over the context's page (the room page of that room) and returns its
    // route id. The signed-in user is taken now, for the home page after the stop.
    static Navigator::RouteId show(const QWidget* context, QString soloClassRoomId);
    // The popup of a dialog opened by show(); null for any other.
    static LeaveSoloClassPopup* of(const ConfirmDialog* dialog);

    ConfirmDialog* dialog() const;
    // "Yes": stops the room's recording and, once it is stopped, opens a new home page. A room
    // that the solo class slice no longer holds has no recording to stop here.
    void leaveOrEnd();
    // Pushes a new home page for the user taken when the popup opened, over the top route.
    static void navigateToHomeScreen(const QPointer<Navigator>& navigator,
                                     const LoginResponseModelResult& user);

private:
    LeaveSoloClassPopup(ConfirmDialog* dialog, QString soloClassRoomId,
                        LoginResponseModelResult user);

    QString m_roomId;
    LoginResponseModelResult m_user;
};

} // namespace ulvo
