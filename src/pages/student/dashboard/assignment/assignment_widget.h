#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/student/dashboard/assignment/assignment_widget_redux.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace ulvo {

class ListStateView;

// The student's recent assignments under a store of their own: one LatestAssignmentCard per
// row, or "No Data". It loads when first shown; "See All" opens the assignments page.
class AssignmentWidget : public StoreScreen<AssignmentWidgetAppState, QFrame> {
    Q_OBJECT
public:
    static constexpr int kHeight = 281;

    // The panel under a new store with no rows.
    static QWidget* getScreen();
    // Into the nearest store of the panel's state above the context.
    static bool dispatch(const QWidget* context, const Action& action);

    QPushButton* seeAllButton() const { return m_seeAll; }
    QLabel* noDataLabel() const { return m_noData; }
    QScrollArea* list() const { return m_scroll; }
    // "No Data" once a load answered with no rows; the rows once one answered with some.
    bool showsNoData() const;
    bool showsRows() const;
    ListStateView* loadState() const { return m_loadState; }

protected:
    void attach(const std::shared_ptr<Store<AssignmentWidgetAppState>>& store) override;

private:
    AssignmentWidget();
    void render(const std::vector<LatestAssignmentCardModel>& rows);

    QPushButton* m_seeAll;
    QLabel* m_noData;
    QScrollArea* m_scroll;
    QWidget* m_rows;
    QVBoxLayout* m_rowsLayout;
    QStackedLayout* m_stack;
    LoadGeneration m_loads;
    ListStateView* m_loadState = nullptr;
};

} // namespace ulvo
