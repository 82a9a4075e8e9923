#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ulvo {

// The error toast of a document that could not be had.
void showDocumentFailure(QWidget* window);

// A name that can be saved as it stands inside a folder: not empty, not "." or "..", without
// "/", "\" or a control character.
bool isPlainFileName(const QString& name);

// The name a download is saved under: the file's own name when it is plain, else
// "document-<id>.pdf".
QString downloadFileName(const QString& fileName, const QString& fileIdText);

// Asks the user for a folder (through the FileChooser layer) and downloads the document address
// (isDocumentAddress) into it under `fileName` (a name that is not plain becomes "document.pdf").
// An older file of that name is replaced only when the download succeeds; a failed one leaves
// nothing behind and says so in a toast. Toasts go to the context's window, or to the main window
// once the context is gone. Never throws.
QCoro::Task<> downloadPdfToFolder(QPointer<QWidget> context, QString address, QString fileName);

} // namespace ulvo
