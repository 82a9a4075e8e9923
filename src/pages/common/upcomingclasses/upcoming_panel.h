#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QFrame>

#include <functional>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ulvo {

class ListStateView;
class ScheduleClassList;

// What both upcoming-class panels share: when first shown it loads the lists into the root
// store and binds to them; for a teacher a "Schedule Class" button opens the empty form; below,
// one heading and card list per category, scrolling inside the panel. The lists follow every
// answer in place.
class UpcomingPanel : public StoreScreen<AppState, QFrame> {
    Q_OBJECT
public:
    // This panel's refresh: loads the lists again (the cards and the form run it when done).
    void getUpcomingClass();

    QPushButton* scheduleClassButton() const { return m_schedule; } // null for a student
    const QList<ScheduleClassList*>& categoryLists() const { return m_lists; }
    QScrollArea* categoryScroll() const { return m_scroll; }
    ListStateView* loadState() const { return m_loadState; }

protected:
    explicit UpcomingPanel(QWidget* parent = nullptr);

    void attach(const std::shared_ptr<Store<AppState>>& store) override;
    virtual ScheduleClassList* makeList(const QString& key,
                                        const UpcomingLectureCardModel& weeklyData,
                                        std::function<void()> refresh, QWidget* parent) = 0;

private:
    std::function<void()> refreshFunction();

    QVBoxLayout* m_column;
    QScrollArea* m_scroll;
    QVBoxLayout* m_entries;
    QPushButton* m_schedule = nullptr;
    QList<ScheduleClassList*> m_lists;
    ListStateView* m_loadState = nullptr;
};

} // namespace ulvo
