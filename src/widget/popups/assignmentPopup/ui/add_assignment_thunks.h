#pragma once

#include "base/store.h"
#include "widget/popups/assignmentPopup/add_assignment_redux.h"

#include <functional>

class QWidget;

namespace ulvo::addassignment {

// Opens the file dialog for one or several PDF files; a pick replaces the earlier picks and
// clears the file error.
Thunk<AddAssignmentAppState> pickFiles(QWidget* context);
// Checks the dialog and sends the new assignment; `onCreated` runs once the backend has made it.
// `context` is the dialog: its route closes on an answer, and only its own.
Thunk<AddAssignmentAppState> handleCreate(QWidget* context, std::function<void()> onCreated);
// Checks the dialog and sends the changed assignment; `onUpdated` runs once the backend took it.
Thunk<AddAssignmentAppState> handleUpdate(QWidget* context, std::function<void()> onUpdated);

} // namespace ulvo::addassignment
