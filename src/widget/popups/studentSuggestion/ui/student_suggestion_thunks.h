#pragma once

#include "widget/popups/studentSuggestion/student_suggestion_redux.h"

#include "base/store.h"

class QWidget;

namespace ulvo {

// Sends the dialog's suggestion with the signed-in student's name and e-mail address (empty
// when nobody is signed in). An empty text warns "Please insert suggestion" and sends nothing.
// An answer closes the dialog: 200 with "Suggestion submitted Succesfully", another success
// with the warning "Some issue, please try again", one that does not read with that error. No
// answer or an error status keep the dialog and its text and show the error. One request at a
// time.
Thunk<StudentSuggestionAppState> studentSuggestionapi(QWidget* context);

} // namespace ulvo
