#pragma once

#include "platform/picked_file.h"
#include "redux/AppState.h"

#include <QString>

#include <vector>

class QWidget;

namespace ulvo::liveclassupload {

// Shown when a picked file is larger than what the class's connection carries in one message.
inline const QString kFileTooLarge = QStringLiteral("File is too large to share in this class");

// Opens the file dialog for one PDF file; the pick replaces the slice's earlier one, a cancel or
// a failure leaves it as it is.
Thunk<AppState> pickFilesforliveclass();

// Reads the picked files, sends them into the room through the live connection, empties the
// slice and closes the upload panel `context`. A file that cannot be read stops it before
// anything is sent (the pick and the panel stay); one larger than the connection's message limit
// is refused before it is read, with a toast. Without a live connection nothing is sent: a toast
// says so at once and the pick and the panel stay. A refusal by the server, or no answer in time,
// is told in a toast.
Thunk<AppState> uploadFilesToServer(QWidget* context, std::vector<PlatformFile> pickedFiles,
                                    QString roomId);

} // namespace ulvo::liveclassupload
