#pragma once

#include "widget/popups/undismissable_dialog.h"

#include <functional>

namespace ulvo {

// "Token Expired": the stored session is no longer valid. "Ok" runs `onOk` once, with the
// dialog: the page that shows it forgets the stored profile and shows the sign-in form alone.
class TokenExpired : public UndismissableDialog {
    Q_OBJECT
public:
    explicit TokenExpired(std::function<void(QWidget* context)> onOk, QWidget* parent = nullptr);

private:
    void onOk();

    std::function<void(QWidget* context)> m_onOk;
    bool m_leaving = false;
};

} // namespace ulvo
