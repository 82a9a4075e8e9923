/*
 * Stands in for a PDF view with a bare widget, raising load and page events synchronously through
 * the delegate when a test asks.
 */
#include "support/fake_pdf_view.h"

namespace ulvo::test {

FakePdfViewController::FakePdfViewController(LiveList<FakePdfViewController>& live)
    : m_live(live)
{
    m_live.add(this);
}

FakePdfViewController::~FakePdfViewController()
{
    // Null if a parent widget already deleted the view, so it is not deleted twice.
    delete m_view;
    m_live.remove(this);
}

QWidget* FakePdfViewController::widget()
{
    // Also true after the earlier widget was destroyed elsewhere; a new one is then made.
    if (!m_view) {
        m_view = new QWidget;
        m_view->setObjectName(QStringLiteral("fakePdfView"));
    }
    return m_view;
}

void FakePdfViewController::finishLoading(int pageCount)
{
    if (delegate.onDocumentLoaded)
        delegate.onDocumentLoaded(pageCount);
}

void FakePdfViewController::failLoading()
{
    if (delegate.onDocumentFailed)
        delegate.onDocumentFailed();
}

void FakePdfViewController::showPage(int pageNumber)
{
    if (delegate.onPageChanged)
        delegate.onPageChanged(pageNumber);
}

std::unique_ptr<PdfViewController> FakePdfViewPlatform::createController()
{
    return std::make_unique<FakePdfViewController>(m_live);
}

} // namespace ulvo::test
