#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "pages/common/lecture/widget/lecture_assignment_card_model.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ulvo {

// The lecture details page's own state: the card it was opened with and its strip's list, and
// the lecture and its topic's assignments as the last loads gave them (compared by identity:
// each load hands them over anew).
struct LectureDetailAppState {
    LectureCardModel selectedItem;
    std::int64_t question = 0; // never changed
    Rec<AllLecturesData> lectureData;
    RecList<LectureAssignmentCardModel> assignments;
    std::vector<LectureCardModel> allLectureDetailsCardModel;
    QString query; // never changed

    bool operator==(const LectureDetailAppState&) const = default;
    QString toString() const;
};

namespace lecturedetail {
struct UpdateLectureData {
    AllLecturesData value;
};
struct UpdateAssignmentData {
    std::vector<LectureAssignmentCardModel> value;
};
} // namespace lecturedetail

LectureDetailAppState lectureDetailReducer(const LectureDetailAppState& state,
                                           const Action& action);

} // namespace ulvo
