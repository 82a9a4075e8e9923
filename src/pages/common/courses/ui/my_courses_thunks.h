#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/common/courses/my_courses_redux.h"

class QWidget;

namespace ulvo {

namespace mycourses {

// Loads the page's own course (the state's `selectedItem`) again.
Thunk<MyCoursesAppState> initialFetchTopics(QWidget* context, LoadTicket ticket);

// Shows the course at once and loads its lists by its route: a lecture list (HTTP 200), all
// solo classes (HTTP 200) or the Physics chapters (HTTP 201 with `status` true). Another success
// status empties both lists, except on the solo route, which keeps them unless the course has
// just changed. A failure keeps the lists of a course loaded again and empties them after a
// change of course. No toast. Only the answer of the page's newest course load lands.
Thunk<MyCoursesAppState> showTopicsForCourse(QWidget* context, ULVOCardModel card,
                                             LoadTicket ticket);

} // namespace mycourses

} // namespace ulvo
