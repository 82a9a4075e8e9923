#pragma once

#include "pages/student/library/library_lecture_redux.h"
#include "pages/student/library/library_topic_screen.h"

namespace ulvo {

// A topic's lecture page: the topic's lectures of both kinds in the searchable grid "Topic
// (<name>)", beside the upcoming-classes panel in a wide window. It loads when first shown and
// again each time the window crosses 600 pixels; a lecture opens its details page.
class LibraryLectureScreen : public LibraryTopicScreen<LibraryLectureReduxAppState> {
    Q_OBJECT
public:
    // The page of the topic card (its `id` and `name`) under a new store of its own.
    static QWidget* getScreen(const ULVOCardModel& topic);

private:
    LibraryLectureScreen();
};

} // namespace ulvo
