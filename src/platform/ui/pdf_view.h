#pragma once

#include <QByteArray>
#include <QObject>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

namespace ulvo {

// What a document view reports; all optional, all on the UI event loop.
struct PdfViewDelegate {
    std::function<void(int pageCount)> onDocumentLoaded;
    std::function<void(int pageNumber)> onPageChanged; // counted from 1
    std::function<void()> onDocumentFailed;            // the bytes do not read as a PDF
};

// One PDF document in one view, its pages one below the other.
class PdfViewController {
public:
    virtual ~PdfViewController() = default;
    virtual void setDelegate(PdfViewDelegate delegate) = 0;
    // The document's bytes, fetched by the caller. One that does not read shows nothing and
    // reports a failure instead of a load.
    virtual void loadDocument(QByteArray pdf) = 0;
    virtual qreal zoomLevel() const = 0;
    // Levels outside what the view can draw are brought to its nearest one.
    virtual void setZoomLevel(qreal level) = 0;
    // Each page as wide as the view, following its width, until a level is set; the zoom level
    // meanwhile is the one the pages are drawn at.
    virtual void fitToWidth() = 0;
    // Dragging with the mouse moves the page.
    virtual void setPanMode(bool on) = 0;
    // The view. The controller deletes it with itself, wherever it was put.
    virtual QWidget* widget() = 0;
};

// The PDF view layer. The real one lives in a module loaded with the first controller, so that
// the client starts without the PDF library in the process.
class PdfViewPlatform {
public:
    virtual ~PdfViewPlatform() = default;
    virtual std::unique_ptr<PdfViewController> createController() = 0;
    // True when the module cannot be loaded: every controller is then a stand-in whose view
    // says that this part is missing, and which reads no document.
    virtual bool moduleMissing() { return false; }

    static std::unique_ptr<PdfViewPlatform> createDefault();
};

} // namespace ulvo

#define ULVO_PDF_VIEW_PLATFORM_IID "org.ulvo.PdfViewPlatform/2"
Q_DECLARE_INTERFACE(ulvo::PdfViewPlatform, ULVO_PDF_VIEW_PLATFORM_IID)
