#pragma once

#include "base/store.h"
#include "widget/popups/uploadClassFile/upload_class_file_redux.h"

#include <functional>

class QWidget;

namespace ulvo::uploadclassfile {

// Opens the file dialog for one PDF file; the pick replaces the earlier one.
Thunk<UploadClassFileAppState> pickFilesforliveclass(QWidget* context);
// Uploads the picked files to the class; `onDone` runs after a successful upload. `context` is
// the dialog: its route closes on an accepted answer, and only its own.
Thunk<UploadClassFileAppState> handleUploadFileClass(QWidget* context,
                                                     std::function<void()> onDone);

} // namespace ulvo::uploadclassfile
