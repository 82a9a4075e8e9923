#include "widget/popups/pdfviewer/pdf_loader.h"

#include "utils/fetch_document.h"

#include <QBuffer>
#include <QDebug>
#include <QPdfDocument>

#include <exception>

namespace ulvo {

QCoro::Task<> loadPdfFromUrl(QPointer<QPdfDocument> document, QString address)
{
    QByteArray bytes;
    try {
        bytes = co_await fetchDocumentBytes(std::move(address));
    } catch (const std::exception& e) {
        qWarning().noquote() << "Error loading PDF: " + QString::fromUtf8(e.what());
        co_return;
    }
    if (!document)
        co_return; // its viewer closed meanwhile
    auto* buffer = new QBuffer(document);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    document->load(buffer);
}

} // namespace ulvo
