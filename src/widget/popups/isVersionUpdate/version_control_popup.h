#pragma once

#include "widget/popups/undismissable_dialog.h"

namespace ulvo {

// "Version Update": this client version is no longer accepted. Its "Ok" does nothing, so the
// client cannot be used further in this window.
class VersionControlPopup : public UndismissableDialog {
    Q_OBJECT
public:
    explicit VersionControlPopup(QWidget* parent = nullptr);
};

} // namespace ulvo
