#pragma once

#include "base/store.h"
#include "pages/common/courses/topiclecture/topic_lecture_redux.h"

class QWidget;

namespace ulvo {

// Loads the lectures of the page's own topic (the state's `selectedTopic`).
Thunk<TopicLectureAppState> initialFetchLecture(QWidget* context);

// Selects the topic and loads its regular lectures with the user's token: HTTP 200 lists them
// as lecture cards in the answer's order; another status, a failed request or a lecture whose
// date does not read empties the list, with no message. Only the page's latest load lands, and
// none after the page has closed.
Thunk<TopicLectureAppState> showLecturesForTopic(QWidget* context, ULVOCardModel topic);

} // namespace ulvo
