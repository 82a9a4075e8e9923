#pragma once

#include "utils/download_name.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ulvo {

// The error toast of a document that could not be had.
void showDocumentFailure(QWidget* window);

// The folder the download's folder dialog opens in: the user's Downloads folder, made when it
// is missing; empty (the dialog's default) when there is none to be had.
QString downloadsFolder();

// Asks the user for a folder (through the FileChooser layer, opening in downloadsFolder()) and
// downloads the document address (isDocumentAddress) into it under `fileName` (made safe by
// downloadFileName). Only a body that begins with "%PDF-" is saved; anything else toasts "file
// download failed" and writes nothing. An existing file is never replaced: the next free
// "name (1).pdf", "name (2).pdf", ... is taken, and a failed download leaves nothing behind.
// Toasts go to the context's window, or to the main window once the context is gone. Never
// throws.
QCoro::Task<> downloadPdfToFolder(QPointer<QWidget> context, QString address, QString fileName);

} // namespace ulvo
