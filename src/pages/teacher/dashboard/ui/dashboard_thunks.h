#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/teacher/dashboard/myupload/myupload_widget_redux.h"
#include "pages/teacher/dashboard/ratingandfeedback/rating_and_feedback_widget_redux.h"
#include "pages/teacher/dashboard/soloclasses/soloclasses_widget_redux.h"

#include <QWidget>

namespace ulvo {

// The dashboard cards' loads. An answer with rows replaces the card's list; an empty answer
// keeps it; a failure changes nothing and shows nothing but a console line. Only the ticket's
// load lands.
Thunk<MyUploadWidgetAppState> getLatestAssigmentapi(QWidget* context, LoadTicket ticket);
Thunk<SoloClassesWidgetAppState> getSoloClass(QWidget* context, LoadTicket ticket);
Thunk<RatingFeedbackWidgetAppState> getLatestCompletedClass(QWidget* context, LoadTicket ticket);

} // namespace ulvo
