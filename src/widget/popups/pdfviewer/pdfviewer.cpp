#include "widget/popups/pdfviewer/pdfviewer.h"

namespace ulvo {

PdfViewerFromUrl::PdfViewerFromUrl(QString docId, QString docType, QWidget* parent)
    : PdfFileDialog(std::move(docId), std::move(docType), Placement::Centre, parent)
{
}

} // namespace ulvo
