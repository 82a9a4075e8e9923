#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>

class QPdfDocument;

namespace ulvo {

// QPdfDocument cannot load an address: this fetches the https document (fetchDocument) into a
// buffer that the document owns, so the bytes live exactly as long as the document, and loads it.
// A refused address, a failed fetch or a document closed meanwhile leave it as it was, with a
// console line that never names the address. Never throws.
QCoro::Task<> loadPdfFromUrl(QPointer<QPdfDocument> document, QString address);

} // namespace ulvo
