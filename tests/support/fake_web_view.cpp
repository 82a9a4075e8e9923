/*
 * Stands in for the web engine by turning a test's calls into callbacks of the stored delegate; an
 * event whose callback is unset is dropped. Each controller is in the platform's live list from
 * construction to destruction, so the platform must outlive its controllers.
 */
#include "support/fake_web_view.h"

namespace ulvo::test {

FakeWebViewController::FakeWebViewController(LiveList<FakeWebViewController>& live)
    : m_live(live)
{
    m_live.add(this);
}

FakeWebViewController::~FakeWebViewController()
{
    // A parent widget may have deleted the view already; the QPointer is then null and this does
    // nothing.
    delete m_view;
    m_live.remove(this);
}

QWidget* FakeWebViewController::widget()
{
    // Also true after a parent deleted the view: the next call makes a new one.
    if (!m_view) {
        m_view = new QWidget;
        m_view->setObjectName(QStringLiteral("fakeWebView"));
    }
    return m_view;
}

NavigationDecision FakeWebViewController::requestNavigation(const QUrl& url, bool isMainFrame)
{
    if (!delegate.onNavigationRequest)
        return NavigationDecision::navigate;
    return delegate.onNavigationRequest(WebNavigationRequest{url, isMainFrame});
}

void FakeWebViewController::startPage(const QUrl& url)
{
    if (delegate.onPageStarted)
        delegate.onPageStarted(url);
}

void FakeWebViewController::finishPage(const QUrl& url)
{
    if (delegate.onPageFinished)
        delegate.onPageFinished(url);
}

void FakeWebViewController::failResource(const WebResourceError& error)
{
    if (delegate.onWebResourceError)
        delegate.onWebResourceError(error);
}

void FakeWebViewController::failHttp(int statusCode)
{
    if (delegate.onHttpError)
        delegate.onHttpError(statusCode);
}

void FakeWebViewController::changeUrl(const QUrl& url)
{
    if (delegate.onUrlChange)
        delegate.onUrlChange(url);
}

std::unique_ptr<WebViewController> FakeWebViewPlatform::createController()
{
    return std::make_unique<FakeWebViewController>(m_live);
}

} // namespace ulvo::test
