#include "widget/popups/pdfviewer/pdfviewcontrol.h"

namespace ulvo {

PdfViewerFromUrlPoint::PdfViewerFromUrlPoint(QString url, QWidget* parent)
    : PdfDocumentView(std::move(url), /*pan=*/true, parent)
{
    setObjectName(QStringLiteral("PdfViewerFromUrlPoint"));
}

} // namespace ulvo
