/*
 * Shows PDF documents in a QPdfView and reports loading, failure and page changes through a
 * delegate. The view is the parent of the document and the byte buffer, and a widget parent may
 * delete it before the controller goes, so the methods that touch it check the guarded pointer
 * first. Bytes given to loadDocument pass through the buffer into the document, whose status
 * signal then calls the delegate.
 */
#include "platform/ui/pdf/pdf_module.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>
#include <QScreen>
#include <QScroller>

#include <algorithm>

namespace ulvo {

namespace {

// The zoom levels the view draws: below, pages vanish; above, a page image takes gigabytes.
constexpr qreal kMinZoom = 0.25;
constexpr qreal kMaxZoom = 8.0;

class QtPdfViewController : public PdfViewController {
public:
    QtPdfViewController()
        : m_view(new QPdfView)
        , m_document(new QPdfDocument(m_view.data()))
        , m_buffer(new QBuffer(m_view.data()))
    {
        m_view->setPageMode(QPdfView::PageMode::MultiPage);
        m_view->setZoomMode(QPdfView::ZoomMode::Custom);
        m_view->setDocument(m_document);
        // The delegate is read when the signal comes, so it must be set before loadDocument for
        // the outcome to be heard. Callbacks left empty are skipped.
        QObject::connect(
            m_document, &QPdfDocument::statusChanged, m_view, [this](QPdfDocument::Status status) {
                if (status == QPdfDocument::Status::Ready && m_delegate.onDocumentLoaded)
                    m_delegate.onDocumentLoaded(m_document->pageCount());
                else if (status == QPdfDocument::Status::Error && m_delegate.onDocumentFailed)
                    m_delegate.onDocumentFailed();
            });
        QObject::connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, m_view,
                         [this](int page) {
                             // QtPdf counts pages from 0, the delegate from 1.
                             if (m_delegate.onPageChanged)
                                 m_delegate.onPageChanged(page + 1);
                         });
    }

    // The document and its bytes are the view's children. The document signals as it closes and
    // the view reacts: it is detached and goes first, or it would call into a view half gone.
    ~QtPdfViewController() override
    {
        if (m_view) {
            m_view->setDocument(nullptr);
            delete m_document;
        }
        delete m_view;
    }

    void setDelegate(PdfViewDelegate delegate) override { m_delegate = std::move(delegate); }

    void loadDocument(QByteArray pdf) override
    {
        if (!m_view)
            return;
        // The document lets go of the old bytes before they are replaced, and the buffer must be
        // closed because QBuffer ignores setData while open. The buffer is a member so that the
        // bytes last as long as the document reads them.
        m_document->close();
        m_buffer->close();
        m_buffer->setData(std::move(pdf));
        m_buffer->open(QIODevice::ReadOnly);
        m_document->load(m_buffer);
    }

    qreal zoomLevel() const override
    {
        if (!m_view)
            return 1.0;
        if (m_view->zoomMode() != QPdfView::ZoomMode::FitToWidth)
            return m_view->zoomFactor();
        // The view draws a fitted page at its width without saying at which factor.
        const int page = std::max(0, m_view->pageNavigator()->currentPage());
        const QSizeF points = m_document->pagePointSize(page);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (points.width() <= 0 || !screen)
            return m_view->zoomFactor();
        const QMargins margins = m_view->documentMargins();
        // A point is 1/72 inch: a page 600 points wide at 96 dpi is naturally 800 pixels. In a
        // viewport of 1000 with margins of 10 on each side, 980 / 800 gives 1.225.
        const qreal natural = points.width() * screen->logicalDotsPerInch() / 72.0;
        const int width = m_view->viewport()->width() - margins.left() - margins.right();
        return std::clamp(width / natural, kMinZoom, kMaxZoom);
    }

    void setZoomLevel(qreal level) override
    {
        if (!m_view)
            return;
        // Leaves fit-to-width first, as the factor counts only in custom mode.
        m_view->setZoomMode(QPdfView::ZoomMode::Custom);
        m_view->setZoomFactor(std::clamp(level, kMinZoom, kMaxZoom));
    }

    void fitToWidth() override
    {
        if (m_view)
            m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    }

    void setPanMode(bool on) override
    {
        if (!m_view)
            return;
        if (on)
            QScroller::grabGesture(m_view->viewport(), QScroller::LeftMouseButtonGesture);
        else
            QScroller::ungrabGesture(m_view->viewport());
    }

    // Null once a widget parent has deleted the view; until then the controller still deletes it
    // in its destructor, even when it sits in a layout.
    QWidget* widget() override { return m_view; }

private:
    PdfViewDelegate m_delegate;
    QPointer<QPdfView> m_view;
    // Valid only while m_view is not null, since both are its children.
    QPdfDocument* m_document;
    QBuffer* m_buffer;
};

} // namespace

std::unique_ptr<PdfViewController> PdfModule::createController()
{
    return std::make_unique<QtPdfViewController>();
}

} // namespace ulvo
