#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/student/library/library_lecture_redux.h"

class QWidget;

namespace ulvo {

namespace librarylecture {

// Loads the page's own topic (the state's `selectedtopic`) again.
Thunk<LibraryLectureReduxAppState> initialFetchLibraryLecture(QWidget* context, LoadTicket ticket);

// Shows the topic and loads its lectures of both kinds: HTTP 200 lists them in the answer's
// order; another success status, a failure or one date that does not read leave the list empty,
// with no message. Only the answer of the page's newest load lands.
Thunk<LibraryLectureReduxAppState> showLecturesForTopic(QWidget* context, ULVOCardModel topic,
                                                        LoadTicket ticket);

} // namespace librarylecture

} // namespace ulvo
