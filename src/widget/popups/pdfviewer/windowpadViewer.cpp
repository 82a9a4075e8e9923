#include "widget/popups/pdfviewer/windowpadViewer.h"

namespace ulvo {

WindowPdfViewerFromUrl::WindowPdfViewerFromUrl(QString docId, QString docType, QWidget* parent)
    : PdfFileDialog(std::move(docId), std::move(docType), Placement::RightEdge, parent)
{
}

} // namespace ulvo
