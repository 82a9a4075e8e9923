#pragma once

#include "platform/ui/pdf_view.h"

#include <QObject>

#include <memory>

namespace ulvo {

// The PDF view layer on QtPdf, a plugin of its own: only this module links the PDF library,
// loaded when the first document view opens.
class PdfModule : public QObject, public PdfViewPlatform {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ULVO_PDF_VIEW_PLATFORM_IID)
    Q_INTERFACES(ulvo::PdfViewPlatform)

public:
    std::unique_ptr<PdfViewController> createController() override;
};

} // namespace ulvo
