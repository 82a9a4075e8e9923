#pragma once

#include "widget/popups/pdfviewer/pdf_file_dialog.h"

namespace ulvo {

// The file viewer centred in the window, as wide as the window and 0.8 of its height, within the
// standard dialog inset. Opened by showPdfViewer.
class PdfViewerFromUrl : public PdfFileDialog {
    Q_OBJECT
public:
    PdfViewerFromUrl(QString docId, QString docType, QWidget* parent = nullptr);
};

} // namespace ulvo
