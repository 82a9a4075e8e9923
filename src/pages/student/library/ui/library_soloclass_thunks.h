#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/student/library/library_soloclass_redux.h"

class QWidget;

namespace ulvo {

namespace librarysoloclass {

// Loads the page's own topic (the state's `selectedtopic`) again.
Thunk<LibrarySoloClassReduxAppState> initialFetchLibrarySoloClass(QWidget* context,
                                                                  LoadTicket ticket);

// Shows the topic and loads its solo classes: HTTP 200 lists them in the answer's order;
// another success status or a failure leave the list empty, with no message. Only the answer of
// the page's newest load lands.
Thunk<LibrarySoloClassReduxAppState> showLecturesForTopic(QWidget* context, ULVOCardModel topic,
                                                          LoadTicket ticket);

} // namespace librarysoloclass

} // namespace ulvo
