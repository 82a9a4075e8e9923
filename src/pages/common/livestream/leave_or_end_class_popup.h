#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"
#include "widget/popups/confirm_dialog.h"

namespace ulvo {

// "Are you sure you want end the class?" (teacher) or "... leave the class?" (student). "Yes"
// ends the class (its spinner shows while the end waits for the server, also in a reopened
// dialog) or leaves it; "No", the close icon and a tap outside close it.
class LeaveOrEndClassPopup : public StoreScreen<AppState, ConfirmDialog> {
    Q_OBJECT
public:
    explicit LeaveOrEndClassPopup(bool isTeacher, QWidget* parent = nullptr);

    // Opens the dialog for the viewer's role over the class; its route id.
    static int open(QWidget* context, bool isTeacher);

    bool isTeacher() const { return m_isTeacher; }

    // "Yes": the teacher asks the server to end the class, and the acknowledgement closes this
    // dialog; the student leaves the room and the dialog closes at once.
    void leaveOrEnd();
    // "Yes" while an end request waits: nothing.
    static void defaultLoaderFunction() {}

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    bool m_isTeacher;
    bool m_classEnded = false;
    std::weak_ptr<AppStore> m_store;
};

} // namespace ulvo
