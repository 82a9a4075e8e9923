/*
 * Holds the fixed list of courses and the text form of the state that carries it. The catalogue is
 * made once and handed out by reference, so a caller that wants a state of its own copies it into
 * myCoursesUlvoCardModels.
 */
#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_redux.h"

#include "base/text_form.h"

namespace ulvo {

namespace {

const QString kInProgress = QStringLiteral("In Progress");

// Shared by the two competition series.
const QString kCompetitionSeries = QStringLiteral(
    "A series of short solo videos that sharpen speed and accuracy for competitive "
    "examinations, one tricky idea at a time, with worked problems after every concept.");

} // namespace

// Seven courses are written out here, followed by the three subject cards. Level Beta, Summit
// select and General discussion all have id 8, so a lookup by id could not tell them apart.
// Renaming an entry can change where it leads, since the course's name picks its route.
const std::vector<ULVOCardModel>& myCoursesCatalogue()
{
    // A function-local static is built on the first call, once even if threads race for it, and
    // the returned reference stays good until the program shuts down.
    static const std::vector<ULVOCardModel> catalogue{
        {QStringLiteral("4"), QStringLiteral("Ulvo sprint course"), kInProgress,
         QStringLiteral("A fast-paced course that revises the whole syllabus in a few weeks, "
                        "focusing on the ideas and question types that matter most.")},
        {QStringLiteral("5"), QStringLiteral("Ulvo pioneer programme"), kInProgress,
         QStringLiteral("A first step towards competitions for younger students: the basics "
                        "of reasoning, problem solving and the concepts behind them.")},
        {QStringLiteral("6"), QStringLiteral("Challenge series"), kInProgress, kCompetitionSeries},
        {QStringLiteral("7"), QStringLiteral("Level Alpha"), kInProgress,
         QStringLiteral("The first-year curriculum in physics, chemistry and mathematics, "
                        "taught chapter by chapter with regular practice and tests.")},
        {QStringLiteral("8"), QStringLiteral("Level Beta"), kInProgress,
         QStringLiteral("The second-year curriculum in physics, chemistry and mathematics, "
                        "building on the first year towards the final examinations.")},
        {QStringLiteral("8"), QStringLiteral("Summit select"), kInProgress, kCompetitionSeries},
        {QStringLiteral("8"), QStringLiteral("General discussion"), kInProgress,
         QStringLiteral("Open sessions for questions and doubts, and meetings where parents "
                        "and teachers talk about each student's progress.")},
        physicsCard(),
        mathematicsCard(),
        chemistryCard(),
    };
    return catalogue;
}

// Prints the card names alone, in order, so two states whose cards differ only in another field
// give the same text.
QString MyCoursesWidgetAppState::toString() const
{
    QStringList names;
    for (const ULVOCardModel& card : myCoursesUlvoCardModels)
        names << card.name;
    return text::form("MyCoursesWidgetAppState", {{"myCoursesUlvoCardModels", text::of(names)}});
}

} // namespace ulvo
