#pragma once

#include "base/store.h"
#include "pages/common/courses/chapterdetail/chapter_detail_redux.h"

class QWidget;

namespace ulvo {

// Loads the topics of the page's own chapter (the state's `selectedchapter`).
Thunk<ChapterDetailAppState> initialFetchTopics(QWidget* context);

// Selects the chapter and loads its topics from the legacy catalogue: HTTP 201 with `status`
// true lists them as topic cards in the answer's order; any other answer, a failed request or a
// row whose id is not a number empties the list, with no message. Only the page's latest load
// lands, and none after the page has closed.
Thunk<ChapterDetailAppState> showTopicsByChapter(QWidget* context, ULVOCardModel chapter);

// Opens the topic page for the tapped topic with the page's topics in its strip.
Thunk<ChapterDetailAppState> sendToTopicLectureScreen(QWidget* context, ULVOCardModel topic);

} // namespace ulvo
