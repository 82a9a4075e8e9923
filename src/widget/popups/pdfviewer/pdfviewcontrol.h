#pragma once

#include "widget/popups/pdfviewer/pdf_document_view.h"

namespace ulvo {

// The document view of the file dialogs: the file at `url`, moved by dragging.
class PdfViewerFromUrlPoint : public PdfDocumentView {
    Q_OBJECT
public:
    explicit PdfViewerFromUrlPoint(QString url, QWidget* parent = nullptr);
};

} // namespace ulvo
