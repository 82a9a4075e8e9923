/*
 * Turns the backend's class and chapter records into cards, picks by a course's name which list to
 * ask for, and holds the courses page's state changes. The reducer answers each of its actions
 * with a copy of the state in which one field is replaced. Course and topic lectures share
 * lectureCardOf and differ in the id they pass; solo classes and chapters are built straight from
 * their own records. A lecture date that does not read throws, and nothing here catches it.
 */
#include "pages/common/courses/my_courses_redux.h"

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"
#include "apiservices/models/mycourses/class_fields.h"
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "base/build_settings.h"
#include "base/text_form.h"
#include "utils/capitalize.h"
#include "utils/class_constants.h"
#include "utils/format_time.h"

#include <array>
#include <optional>

namespace ulvo {

namespace {

template <typename Card> QString namesOf(const std::vector<Card>& cards)
{
    QStringList names;
    for (const Card& card : cards)
        names << card.name;
    return text::of(names);
}

// The words must be in lower case, since courseRouteFor looks for them in a lower-cased name; the
// class type and level go into the route just as written here.
struct RoutingRow {
    const char16_t* word;
    const char16_t* classType;
    const char16_t* classLevel;
};

// Tried in this order: a name with two of the words takes the earlier row.
constexpr std::array<RoutingRow, 6> kRoutingTable{{
    {u"sprint", u"CRASHCOURSE", u"ALL"},
    {u"pioneer", u"REGULARCLASS", u"Pioneer_Programme"},
    {u"alpha", u"REGULARCLASS", u"Level_Alpha"},
    {u"beta", u"REGULARCLASS", u"Level_Beta"},
    {u"summit", u"REGULARCLASS", u"Summit_Select"},
    {u"discussion", u"REGULARCLASS", u"General_Discussion"},
}};

} // namespace

QString MyCoursesAppState::toString() const
{
    return text::form("MyCoursesAppState",
                      {{"selectedItem", selectedItem.name},
                       {"allTopicsForSelectedCourse", namesOf(allTopicsForSelectedCourse)},
                       {"allLectures", namesOf(allLectures)}});
}

MyCoursesAppState myCoursesStateReducer(const MyCoursesAppState& state, const Action& action)
{
    // The fields an action does not carry keep their values; an action of another kind gives the
    // state back unchanged.
    auto next = state;
    if (const auto* a = action.action_cast<mycourses::UpdateSelectedItem>())
        next.selectedItem = a->value;
    else if (const auto* a = action.action_cast<mycourses::UpdateAllTopicsForSelectedCourse>())
        next.allTopicsForSelectedCourse = a->value;
    else if (const auto* a = action.action_cast<mycourses::UpdateAllLectureForSelectedCourse>())
        next.allLectures = a->value;
    else
        return state;
    return next;
}

Thunk<MyCoursesAppState> mycourses::updateEmptyTopicsForSelectedCourse(QWidget*)
{
    return [](std::shared_ptr<Store<MyCoursesAppState>> store) {
        // Each action is made with an empty list. They are dispatched one after the other, so in
        // between the state has no lectures but still the old chapters.
        store->dispatch(mycourses::UpdateAllLectureForSelectedCourse{});
        store->dispatch(mycourses::UpdateAllTopicsForSelectedCourse{});
    };
}

CourseRoute courseRouteFor(const QString& courseName)
{
    const QString name = courseName.toLower();
    for (const RoutingRow& row : kRoutingTable) {
        // A word counts anywhere in the name: "Sprint Alpha" stops at the sprint row with
        // CRASHCOURSE and ALL and does not reach alpha.
        if (name.contains(QStringView(row.word)))
            return {CourseRoute::Kind::Lectures, QString::fromUtf16(row.classType),
                    QString::fromUtf16(row.classLevel)};
    }
    // Reached only when no row matched, so "Alpha Physics" has already gone to the alpha lectures,
    // while "Physics Challenge" gets the solo classes.
    if (name.contains(u"challenge"))
        return {CourseRoute::Kind::SoloClasses, {}, {}};
    if (name.contains(u"physics"))
        return {CourseRoute::Kind::Chapters, {}, {}};
    return {};
}

const std::vector<QString>& chapterDescriptions()
{
    // Built once, at the first call, so the returned reference stays good for later calls. The
    // order matters: chapterCard picks a text by its index alone.
    static const std::vector<QString> texts{
        QStringLiteral("Electric charges and fields, currents and circuits, magnetism and "
                       "electromagnetic induction: how electricity and magnetism are one force."),
        QStringLiteral("How light travels, reflects and refracts: mirrors, lenses, optical "
                       "instruments, and the wave effects of interference and diffraction."),
        QStringLiteral("Heat and how it moves by conduction, convection and radiation, with the "
                       "laws of thermodynamics that govern engines and everyday processes."),
        QStringLiteral("Motion and its causes: kinematics, Newton's laws, work and energy, "
                       "momentum, rotation and gravitation, with plenty of problem solving."),
        QStringLiteral("The physics of the last century: photons and the photoelectric effect, "
                       "atoms and nuclei, radioactivity and the basics of semiconductors."),
    };
    return texts;
}

LectureCardModel lectureCardOf(const ClassFields& record, const LiveClassRoomDetail& detail,
                               QString id)
{
    // Tested before the card is built, because the date is dereferenced below without a further
    // check.
    const std::optional<IsoDateTime> date = readIsoDateTime(record.scheduledDate);
    if (!date)
        throw json::ReadError("A lecture's scheduled date does not read as a date");
    // Lecture number 3 on 5 March 2024 gives "Lecture 3" and "05/03/2024".
    return LectureCardModel(std::move(id), record.roomId,
                            QStringLiteral("Lecture ") + QString::number(detail.lectureNo),
                            QString(), detail.description, detail.topicName,
                            date->date.toString(QStringLiteral("dd/MM/yyyy")),
                            ClassLevel::getValueFromName(record.classLevel));
}

LectureCardModel courseLectureCard(const AllLecturesForCourseResponseModelData& record)
{
    return lectureCardOf(record, record.liveClassRoomDetail, record.roomId);
}

LectureCardModel soloClassCard(const AllSoloClassesModelData& record)
{
    // No date is read here, so unlike lectureCardOf this does not throw over one.
    return LectureCardModel(QString::number(record.id), QString(),
                            QStringLiteral("Lecture ") + QString::number(record.lectureNo),
                            QString(), record.description, record.topic, QString(), QString());
}

ULVOCardModel chapterCard(const PhysicsCourseTopicsResponseModelResult& result,
                          std::size_t position)
{
    const auto& texts = chapterDescriptions();
    // The test keeps the index inside the five texts: position 4 takes the last one, position 5
    // gets an empty description.
    return ULVOCardModel(result.id, capitalizeFirstLetter(result.name),
                         BuildSettings::current().instructorName,
                         position < texts.size() ? texts[position] : QString());
}

} // namespace ulvo
