#pragma once

#include "widget/popups/pdfviewer/pdf_file_dialog.h"

namespace ulvo {

// The file viewer as a side panel against the window's right edge, half the window wide, its
// document box 0.8 of the window's height. Opened by showPdfViewer.
class WindowPdfViewerFromUrl : public PdfFileDialog {
    Q_OBJECT
public:
    WindowPdfViewerFromUrl(QString docId, QString docType, QWidget* parent = nullptr);
};

} // namespace ulvo
