#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"
#include "base/store.h"

#include <QString>

#include <cstddef>
#include <vector>

class QWidget;

namespace ulvo {

struct AllLecturesForCourseResponseModelData;
struct AllSoloClassesModelData;
struct ClassFields;
struct LiveClassRoomDetail;
struct PhysicsCourseTopicsResponseModelResult;

// The courses page's own state: the course shown and its lists. A course lists either lectures
// or chapters (its title decides which the page shows).
struct MyCoursesAppState {
    ULVOCardModel selectedItem;
    std::vector<ULVOCardModel> allTopicsForSelectedCourse;
    std::vector<LectureCardModel> allLectures;

    bool operator==(const MyCoursesAppState&) const = default;
    QString toString() const;
};

namespace mycourses {
struct UpdateSelectedItem {
    ULVOCardModel value;
};
struct UpdateAllTopicsForSelectedCourse {
    std::vector<ULVOCardModel> value;
};
struct UpdateAllLectureForSelectedCourse {
    std::vector<LectureCardModel> value;
};
} // namespace mycourses

MyCoursesAppState myCoursesStateReducer(const MyCoursesAppState& state, const Action& action);

namespace mycourses {

// Empties the lectures, then the chapters.
Thunk<MyCoursesAppState> updateEmptyTopicsForSelectedCourse(QWidget* context);

} // namespace mycourses

// What a course's name asks the backend for: the first routing word the lower-cased name
// contains gives the lectures of a class type and level; else "challenge" all solo classes,
// else "physics" the Physics chapters; else nothing.
struct CourseRoute {
    enum class Kind { Lectures, SoloClasses, Chapters, None };
    Kind kind = Kind::None;
    QString classType;
    QString classLevel;

    bool operator==(const CourseRoute&) const = default;
};
CourseRoute courseRouteFor(const QString& courseName);

// The fixed descriptions of the Physics chapters, by position in the answer.
const std::vector<QString>& chapterDescriptions();

// A class record of a lecture list as a lecture card with the given id: "Lecture <n>", the
// detail's description and topic, the date as "dd/MM/yyyy" and the level's label. Throws
// json::ReadError when the date does not read, so the whole answer fails.
LectureCardModel lectureCardOf(const ClassFields& record, const LiveClassRoomDetail& detail,
                               QString id);
// A course lecture: its id is the room id.
LectureCardModel courseLectureCard(const AllLecturesForCourseResponseModelData& record);
// A solo class: its own id, no room, date or level.
LectureCardModel soloClassCard(const AllSoloClassesModelData& record);
// The chapter at `position` of the answer: the name capitalised, the instructor name as its
// status, the description of that position (none past the fixed ones).
ULVOCardModel chapterCard(const PhysicsCourseTopicsResponseModelResult& result,
                          std::size_t position);

} // namespace ulvo
