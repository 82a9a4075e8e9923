/*
 * Builds the navigation entries in display-list order, one list for teachers and one for everyone
 * else. A Page entry carries a factory that makes its widget from the user and the card when
 * called, so building a list creates no widget. Site and Suggestion entries have an empty factory,
 * so a caller must check the kind before calling it.
 */
#include "app/destinations.h"

#include "pages/common/calender/calendar_screen.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/examportal/exam_portal.h"
#include "pages/home/home_screen.h"
#include "pages/student/assignment/mainpage/assignmentScreen.h"
#include "pages/student/library/library_screen.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/uploads/mainpage/myuploads.h"

namespace ulvo {

namespace {

// Resource path of a navigation icon: "home" gives ":/icons/nav/home.svg".
QString icon(const char* name)
{
    return QStringLiteral(":/icons/nav/%1.svg").arg(QLatin1String(name));
}

using User = LoginResponseModelResult;
using Card = ULVOCardModel;

// The label and the narrow key are separate texts and may differ: the teacher's "Uploads" entry
// has the key "Assignments".
Destination page(QString label, QString narrowKey, QString iconPath,
                 std::function<QWidget*(const User&, const Card&)> make)
{
    return {std::move(label), std::move(narrowKey), std::move(iconPath), DestinationKind::Page,
            std::move(make)};
}

} // namespace

std::vector<Destination> destinations(bool teacher)
{
    // These factories capture nothing, so both lists can use them and they stay valid after this
    // function returns. They pass no parent to the new widget, so its owner has to be settled by
    // the caller.
    auto home = [](const User& user, const Card&) -> QWidget* { return new HomeScreen(user); };
    auto calendar = [](const User&, const Card&) -> QWidget* { return new CalendarScreen; };
    auto exam = [](const User&, const Card&) -> QWidget* { return new ExamPortalPlayer; };
    // Its factory is empty, and calling an empty std::function throws std::bad_function_call.
    const Destination site{
        QStringLiteral("ULVO Portal"), QString(), QString(), DestinationKind::Site, {}};
    if (teacher)
        return {
            page(QStringLiteral("Home"), QStringLiteral("Home"), icon("home_rounded"), home),
            page(QStringLiteral("Calendar"), QStringLiteral("Calendar"), icon("calendar_month"),
                 calendar),
            page(QStringLiteral("Courses"), QStringLiteral("Library"), icon("library_books"),
                 [](const User&, const Card& card) -> QWidget* {
                     return MyCoursesScreen::getScreen(card);
                 }),
            page(QStringLiteral("Uploads"), QStringLiteral("Assignments"), icon("assignment_add"),
                 [](const User&, const Card&) -> QWidget* { return new MyUploads; }),
            page(QStringLiteral("Exam Portal"), QStringLiteral("ExamPortal"), icon("laptop"), exam),
            page(QStringLiteral("Suggestion"), QStringLiteral("Suggestion"), icon("lightbulb"),
                 [](const User&, const Card&) -> QWidget* {
                     return MainSuggestionPage::getScreen();
                 }),
            site,
        };
    // Suggestion is written out by hand in this list because page() always sets the kind Page; its
    // key also differs from the teacher's.
    return {
        page(QStringLiteral("Home"), QStringLiteral("Home"), icon("home"), home),
        page(QStringLiteral("Calendar"), QStringLiteral("Calendar"), icon("calendar_month"),
             calendar),
        page(QStringLiteral("Assignments"), QStringLiteral("Assignments"), icon("school"),
             [](const User&, const Card&) -> QWidget* { return AssignmentScreen::getScreen(); }),
        page(QStringLiteral("Library"), QStringLiteral("Library"), icon("library_books"),
             [](const User&, const Card& card) -> QWidget* {
                 return LibraryScreen::getScreen(card);
             }),
        page(QStringLiteral("Exam Portal"), QStringLiteral("ExamPortal"), icon("laptop"), exam),
        {QStringLiteral("Suggestion"),
         QStringLiteral("StudentSuggestion"),
         icon("lightbulb"),
         DestinationKind::Suggestion,
         {}},
        site,
    };
}

} // namespace ulvo
