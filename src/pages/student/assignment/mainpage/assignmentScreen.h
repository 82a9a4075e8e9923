#pragma once

#include "base/ui/base.h"
#include "pages/student/assignment/mainpage/assignment_screen_redux.h"

#include <QPointer>

class QVBoxLayout;

namespace ulvo {

class AssignmentCourseWidgets;

// The student's assignments page: the subject strip "My Assignments" above the topic grid of
// the chosen subject, titled "Assignments (<subject>)". A topic opens its assignments page.
class AssignmentScreen : public StoreScreen<AssignmentScreenAppState> {
    Q_OBJECT
public:
    // The page under a store of its own, on the Physics card.
    static QWidget* getScreen();
    // Dispatches into the store of the page that holds `context`.
    static void dispatch(QWidget* context, const Action& action);

    AssignmentCourseWidgets* courseStrip() const { return m_strip; }
    QWidget* topicGrid() const { return m_grid; }

protected:
    void attach(const std::shared_ptr<Store<AssignmentScreenAppState>>& store) override;

private:
    AssignmentScreen();
    void showSubject(const ULVOCardModel& subject);

    QVBoxLayout* m_content = nullptr;
    AssignmentCourseWidgets* m_strip = nullptr;
    QPointer<QWidget> m_grid;
};

} // namespace ulvo
