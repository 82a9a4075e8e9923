#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/teacher/dashboard/dashboard_card.h"
#include "pages/teacher/dashboard/myupload/myupload_widget_redux.h"

namespace ulvo {

// "My Uploads" of the teacher's dashboard: the latest assignments, loaded when first shown;
// "+ Add Assignment" opens the assignment form, and a created assignment reloads the card.
class MyUpload : public StoreScreen<MyUploadWidgetAppState, DashboardCard> {
    Q_OBJECT
public:
    static QWidget* getScreen();
    static bool dispatch(const QWidget* context, const Action& action);

    // What the form runs after an edit (nothing) and after a creation (a reload of the card).
    static void temporyFunction() {}
    void getAssignment();

protected:
    void attach(const std::shared_ptr<Store<MyUploadWidgetAppState>>& store) override;

private:
    MyUpload();
    void openAddAssignment();

    // A refresh that fails (after an edit, a delete or a new assignment) keeps the list.
    LoadGeneration m_loads{LoadState::Loading, LoadGeneration::AfterAnAnswer::KeepItWhenALoadFails};
};

} // namespace ulvo
