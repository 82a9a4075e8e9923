#pragma once

#include "apiservices/models/cards/upcoming_lecture_card_model.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"

#include <QString>

#include <vector>

namespace ulvo {

// Upcoming classes, shared by every panel on screen. The screens read weeklyData; the four lists
// before it always stay empty.
struct UpcomingWidgetAppState {
    RecList<AllLecturesForCourseResponseModelData> ongoing;
    RecList<AllLecturesForCourseResponseModelData> today;
    RecList<AllLecturesForCourseResponseModelData> week;
    RecList<AllLecturesForCourseResponseModelData> completed;
    Rec<UpcomingLectureCardModel> weeklyData;

    bool operator==(const UpcomingWidgetAppState&) const = default;
    QString toString() const;
};

namespace upcoming {
struct UpdateWeeklyData {
    UpcomingLectureCardModel value;
};
} // namespace upcoming

void upcomingWidgetReducer(UpcomingWidgetAppState& state, const Action& action);

} // namespace ulvo
