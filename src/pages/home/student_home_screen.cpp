/*
 * Arranges the student's dashboard and opens the pages behind its cards. HomeLayoutPage decides
 * when to build; this class gives the width limit and returns a fresh set of panels for each
 * build. Card presses go through static functions that receive the widget to navigate from, so the
 * panels hold no pointer to this page.
 */
#include "pages/home/student_home_screen.h"

#include "navigation/page_moves.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_screen.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/common/upcomingsession/upcoming_session.h"
#include "pages/student/dashboard/assignment/assignment_widget.h"
#include "pages/student/dashboard/attendance/attendance_widget.h"
#include "pages/student/library/library_screen.h"
#include "pages/student/library/library_subject.h"

namespace ulvo {

StudentHomeScreen::StudentHomeScreen(QWidget* parent)
    : HomeLayoutPage(parent)
{
    setObjectName(QStringLiteral("StudentHomeScreen"));
}

void StudentHomeScreen::onPressedMyCourse(QWidget* context, const ULVOCardModel& card)
{
    pushWithoutAnimation(context, MyCoursesScreen::getScreen(card));
}

void StudentHomeScreen::onPressedLibrary(QWidget* context, const ULVOCardModel& card)
{
    pushWithoutAnimation(context, LibraryScreen::getScreen(card));
}

// With 20 px margins, a page of 839 px leaves 799 and stays in one column.
bool StudentHomeScreen::wantsWideArrangement(int innerWidth) const
{
    return innerWidth >= kWideArrangementWidth;
}

// Courses and library are used in both forms; the others are made inside the branch that places
// them, so no unused panel is left without a parent.
QWidget* StudentHomeScreen::buildArrangement(bool wide)
{
    auto* courses = new MyCoursesWidget(&StudentHomeScreen::onPressedMyCourse);
    auto* library = new LibrarySubject(&StudentHomeScreen::onPressedLibrary);
    if (!wide)
        return panelColumn({courses, new UpcomingSession, new AttendanceWidget,
                            AssignmentWidget::getScreen(), library},
                           16);
    // In a row of 816 px, 800 remain after the gap: 560 for attendance and 240 for assignments.
    QWidget* dashboard = sharesRow(new AttendanceWidget, 7, 16, AssignmentWidget::getScreen(), 3);
    QWidget* left = panelColumn({courses, dashboard, library}, 16);
    return new ContentWithUpcomingPanel(left);
}

} // namespace ulvo
