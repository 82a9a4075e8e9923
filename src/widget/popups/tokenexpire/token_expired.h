#pragma once

#include "widget/popups/undismissable_dialog.h"

namespace ulvo {

// "Token Expired": the stored session is no longer valid. "Ok" forgets the stored profile and
// shows the sign-in form alone.
class TokenExpired : public UndismissableDialog {
    Q_OBJECT
public:
    explicit TokenExpired(QWidget* parent = nullptr);

private:
    void onOk();

    bool m_leaving = false;
};

} // namespace ulvo
