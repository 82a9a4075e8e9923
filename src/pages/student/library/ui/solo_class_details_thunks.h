#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/student/library/solo_class_details_redux.h"

#include <QString>

class QWidget;

namespace ulvo {

// Loads the solo class of the page's card (getSoloClassData with the card's id).
Thunk<SoloDetailAppState> initialFetchSoloDetail(QWidget* context, LoadTicket ticket);

// Loads one solo class into the page's store, read from the answer's "data". HTTP 200 fills the
// panel; another success status shows the warning "Some issue, please try again"; a failed
// request or an answer without a flag "status" and an object "data" shows the same text as an
// error. The page keeps what it showed. Only the ticket's load lands.
Thunk<SoloDetailAppState> getSoloClassData(QWidget* context, QString id, LoadTicket ticket);

} // namespace ulvo
