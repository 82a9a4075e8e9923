#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/teacher/dashboard/dashboard_card.h"
#include "pages/teacher/dashboard/soloclasses/soloclasses_widget_redux.h"

namespace ulvo {

// "Solo Classes" of the teacher's dashboard: the latest solo class rooms, loaded when first
// shown; "See All" opens the solo class topics with none chosen.
class Soloclasses : public StoreScreen<SoloClassesWidgetAppState, DashboardCard> {
    Q_OBJECT
public:
    static QWidget* getScreen();
    static bool dispatch(const QWidget* context, const Action& action);
    static void handleSeeAll(QWidget* context);

protected:
    void attach(const std::shared_ptr<Store<SoloClassesWidgetAppState>>& store) override;

private:
    Soloclasses();

    LoadGeneration m_loads;
};

} // namespace ulvo
