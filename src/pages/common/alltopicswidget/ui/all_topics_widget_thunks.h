#pragma once

#include "base/store.h"
#include "pages/common/alltopicswidget/all_topics_widget_redux.h"

class QWidget;

namespace ulvo {

// Loads the subject's topics into the grid (showTopicsForSubject).
Thunk<AllTopicsWidgetAppState> initialFetchSubjectTopic(QWidget* context);

// Loads the topics of subject "1" from the legacy catalogue, whatever the grid's title: HTTP
// 201 with `status` true shows them all as topic cards in the answer's order; another success
// empties both lists; a failed request or a row whose id is not a number keeps what the grid
// held. No message either way. Only the grid's latest load lands, and none after it has gone.
Thunk<AllTopicsWidgetAppState> showTopicsForSubject(QWidget* context);

} // namespace ulvo
