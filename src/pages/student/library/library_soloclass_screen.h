#pragma once

#include "pages/student/library/library_soloclass_redux.h"
#include "pages/student/library/library_topic_screen.h"

namespace ulvo {

// A topic's solo class page: the topic's solo classes in the searchable grid "Topic (<name>)",
// beside the upcoming-classes panel in a wide window. It loads when first shown and again each
// time the window crosses 600 pixels; a solo class opens its details page from the library.
class LibrarySoloclassScreen : public LibraryTopicScreen<LibrarySoloClassReduxAppState> {
    Q_OBJECT
public:
    // The page of the topic card (its `id` and `name`) under a new store of its own.
    static QWidget* getScreen(const ULVOCardModel& topic);

private:
    LibrarySoloclassScreen();
};

} // namespace ulvo
