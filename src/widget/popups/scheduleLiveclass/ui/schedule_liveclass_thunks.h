#pragma once

#include "base/store.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass_redux.h"

#include <QString>

#include <functional>

class QWidget;

namespace ulvo {

class ScheduleLiveClass;

// Asks for the next lecture number once the form has a subject and its level (and, but for
// "GENERAL", a course type); otherwise does nothing.
Thunk<ScheduleLiveclassAppState> getLectureNumber(ScheduleLiveClass* form);
// The lecture number request: the answer's number plus one, or "0" when the backend gives no
// readable 200 answer. Only the form's latest request lands.
Thunk<ScheduleLiveclassAppState> getLectureNumberAPI(ScheduleLiveClass* form);
// Chooses the chapter (clearing the topic) and loads its topics; the topic choice offers the
// fixed list while none are loaded. Only the form's latest request lands.
Thunk<ScheduleLiveclassAppState> showTopicsforLiveClassByChapter(ScheduleLiveClass* form,
                                                                 QString chapterLabel);
// Opens the file dialog for PDF files; a pick replaces the earlier picks.
Thunk<ScheduleLiveclassAppState> pickFilesforliveclass(QWidget* context);
// Checks the form and sends the new class; `onDone` runs once the backend accepts it.
Thunk<ScheduleLiveclassAppState> handleCreateLiveClass(QWidget* context,
                                                       std::function<void()> onDone);
// Checks the form and sends the changed class; `onDone` runs once the backend accepts it.
Thunk<ScheduleLiveclassAppState> handleUpdateLiveClass(QWidget* context,
                                                       std::function<void()> onDone);

} // namespace ulvo
