/*
 * Carries a subject from a click in the strip to a new topic grid. The click dispatches the choice
 * into the page's store, and the connection on selectedItem then calls showSubject, which swaps
 * the grid below the strip. The strip is built once and stays. A click on a topic leaves this
 * store alone and pushes a separate page.
 */
#include "pages/student/assignment/mainpage/assignmentScreen.h"

#include "navigation/page_moves.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen.h"
#include "pages/student/assignment/widget/assignment_course_widgets.h"

#include <QVBoxLayout>

namespace ulvo {

namespace {

// A plain function without a page pointer: the store is found from context alone.
void onSubjectPressed(QWidget* context, const ULVOCardModel& card)
{
    AssignmentScreen::dispatch(context, showSelectedItem(context, card));
}

void onTopicPressed(QWidget* context, const ULVOCardModel& topic)
{
    pushWithoutAnimation(context, AssignmentTopicScreen::getScreen(topic));
}

} // namespace

AssignmentScreen::AssignmentScreen()
{
    setObjectName(QStringLiteral("AssignmentScreen"));
    auto* content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    m_strip = new AssignmentCourseWidgets(&onSubjectPressed, content);
    // The strip takes the first place in the layout, and each grid is appended below it later.
    m_content->addWidget(m_strip);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(content));
}

QWidget* AssignmentScreen::getScreen()
{
    return getBaseScreen<AssignmentScreenAppState>(
        assignmentCoursesStateReducer, AssignmentScreenAppState{}, new AssignmentScreen);
}

void AssignmentScreen::dispatch(QWidget* context, const Action& action)
{
    baseDispatch<AssignmentScreenAppState>(context, action);
}

void AssignmentScreen::attach(const std::shared_ptr<Store<AssignmentScreenAppState>>& store)
{
    // The constructor makes no grid; this callback is the one place that asks for one.
    connectStore(
        store, this,
        [](const AssignmentScreenAppState& s) -> const auto& { return s.selectedItem; },
        [this](const ULVOCardModel& subject) { showSubject(subject); });
}

void AssignmentScreen::showSubject(const ULVOCardModel& subject)
{
    // A new subject gets a new grid, which loads its topics and starts with an empty search.
    if (m_grid) {
        // deleteLater keeps the old grid alive until the event loop runs again, so it is taken out
        // of the layout and hidden first. Otherwise both grids could show for a moment.
        m_content->removeWidget(m_grid);
        m_grid->hide();
        m_grid->deleteLater();
    }
    m_grid = AllTopicWidget::getScreen(
        QStringLiteral("Assignments (") + subject.name + QStringLiteral(")"), &onTopicPressed);
    m_content->addWidget(m_grid);
}

} // namespace ulvo
