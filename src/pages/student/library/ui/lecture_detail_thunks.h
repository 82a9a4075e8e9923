#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/student/library/lecture_detail_redux.h"

#include <memory>

class QWidget;

namespace ulvo {

// The tickets of one load of the details page: the lecture's, and the generation its topic's
// assignments take theirs from once the lecture has come.
struct LectureDetailLoads {
    LoadTicket lecture;
    std::weak_ptr<LoadGeneration> assignments;
};

namespace lecturedetail {

// Loads the page's own lecture (the state's `selectedItem`) again, then its assignments.
Thunk<LectureDetailAppState> initialFetchLectureDetail(QWidget* context, LectureDetailLoads loads);

// Loads the lecture by its room id: HTTP 200 starts the load of its topic's assignments, then
// shows the lecture; another success status or a failure change nothing, with no message.
Thunk<LectureDetailAppState> showLectureDetail(QWidget* context, LectureCardModel card,
                                               LectureDetailLoads loads);

// Loads the assignments of a topic: HTTP 200 shows them in the answer's order; anything else
// changes nothing, with no message.
Thunk<LectureDetailAppState> getAllAssignment(QWidget* context, QString topicId, LoadTicket ticket);

} // namespace lecturedetail

} // namespace ulvo
