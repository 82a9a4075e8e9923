/*
 * Arranges the teacher's dashboard from the same base as the student's, with teaching panels in
 * place of attendance, assignments and library. The base calls wantsWideArrangement on show and
 * resize, and buildArrangement only when the answer changes or nothing is built yet. Course cards
 * open the same page as for a student.
 */
#include "pages/home/teacher_home_screen.h"

#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_screen.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/common/upcomingsession/upcoming_session.h"
#include "pages/home/student_home_screen.h"
#include "pages/teacher/dashboard/myupload/myupload_widget.h"
#include "pages/teacher/dashboard/ratingandfeedback/rating_and_feedback.h"
#include "pages/teacher/dashboard/soloclasses/soloclasses_widget.h"
#include "utils/ui/extensions.h"

namespace ulvo {

TeacherHomeScreen::TeacherHomeScreen(QWidget* parent)
    : HomeLayoutPage(parent)
{
    setObjectName(QStringLiteral("TeacherHomeScreen"));
}

void TeacherHomeScreen::onPressedMyCourse(QWidget* context, const ULVOCardModel& card)
{
    StudentHomeScreen::onPressedMyCourse(context, card);
}

// Ignores the inner width and asks the same question that sets the base's margins, so margins and
// wide form switch together.
bool TeacherHomeScreen::wantsWideArrangement(int) const
{
    return isWebOrLandScape(this);
}

QWidget* TeacherHomeScreen::buildArrangement(bool wide)
{
    auto* courses = new MyCoursesWidget(&TeacherHomeScreen::onPressedMyCourse);
    if (!wide)
        return panelColumn({courses, new UpcomingSession, Soloclasses::getScreen(),
                            MyUpload::getScreen(), RatingFeedback::getScreen()},
                           16);
    QWidget* cards = sharesRow(panelColumn({Soloclasses::getScreen(), MyUpload::getScreen()}, 16),
                               6, 16, RatingFeedback::getScreen(), 4);
    QWidget* left = panelColumn({courses, cards}, 16);
    // The nested rows divide in turn: of 1217 px, 1200 remain after the gap, 900 for the left
    // column and 300 for the upcoming classes.
    return sharesRow(left, 9, 17, new UpcomingClassesScreen, 3);
}

} // namespace ulvo
