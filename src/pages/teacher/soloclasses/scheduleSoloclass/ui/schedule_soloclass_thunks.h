#pragma once

#include "base/store.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass_redux.h"

#include <QString>

#include <functional>

class QWidget;

namespace ulvo {

class ScheduleSoloClass;

// The next lecture number of a solo class (no subject, level or course type): the answer's
// number plus one, or "0" when the backend gives no readable 200 answer. Only the form's latest
// request lands.
Thunk<ScheduleSoloclassAppState> getLectureNumberAPI(ScheduleSoloClass* form);
// The topic catalogue of the legacy "all_topics" service: its rows on a 201 answer (whatever its
// status), none otherwise. Only the form's latest request lands.
Thunk<ScheduleSoloclassAppState> showAllTopics(ScheduleSoloClass* form);
// Opens the file dialog for PDF files; a pick replaces the earlier picks.
Thunk<ScheduleSoloclassAppState> pickFilesforSoloclass(QWidget* context);
// Checks the form and creates the room. On a 201 answer `navigateToSolo` runs with the new
// room's id as decimal text, also when the form has closed meanwhile, as long as the user who
// sent it is still the one signed in. Another success status closes the form (its own route).
Thunk<ScheduleSoloclassAppState> handleCreateSoloClass(QWidget* context,
                                                       std::function<void(QString)> navigateToSolo);

} // namespace ulvo
