#include "platform/ui/webengine/web_engine_module.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace ulvo {

namespace {

// Requests only over the web (pages, scripts, styles, media, sockets): nothing local, no other
// scheme. Frames may also hold documents built from data: and blob: addresses, as the navigation
// guard allows.
class SchemeInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme == u"https" || scheme == u"http" || scheme == u"wss" || scheme == u"ws")
            return;
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSubFrame &&
            (scheme == u"data" || scheme == u"blob"))
            return;
        info.block(true);
    }
};

// One off-the-record profile (no storage name: nothing is written to disk) for every page, made
// with the first page and kept to the end of the run, so it outlives all of them.
QWebEngineProfile* sharedProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setUrlRequestInterceptor(new SchemeInterceptor(profile));
    }
    return profile;
}

// A page that asks its delegate before every navigation.
class GuardedPage : public QWebEnginePage {
public:
    GuardedPage(QWebEngineProfile* profile, QObject* parent)
        : QWebEnginePage(profile, parent)
    {
    }

    WebNavigationDelegate delegate;
    // A main-frame navigation just refused: the engine still reports it as started.
    QUrl refused;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (!delegate.onNavigationRequest)
            return true;
        const bool go = delegate.onNavigationRequest(WebNavigationRequest{url, isMainFrame}) ==
                        NavigationDecision::navigate;
        if (!go && isMainFrame)
            refused = url;
        return go;
    }

    // The page's own console stays out of ours: its messages quote addresses with their queries
    // (tokens, names, numbers).
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override
    {
    }
};

QString domainName(QWebEngineLoadingInfo::ErrorDomain domain)
{
    return QString::fromLatin1(
        QMetaEnum::fromType<QWebEngineLoadingInfo::ErrorDomain>().valueToKey(domain));
}

class WebEngineController : public WebViewController {
public:
    WebEngineController()
        : m_view(new QWebEngineView)
        , m_page(new GuardedPage(sharedProfile(), m_view.data()))
    {
        m_view->setPage(m_page);
        // The engine's own error page shows the address it failed on, whole: a portal's moves
        // carry the exam token, the name and the number in theirs.
        m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_page,
                         [this](const QWebEngineLoadingInfo& info) { onLoading(info); });
        QObject::connect(m_page, &QWebEnginePage::urlChanged, m_page, [this](const QUrl& url) {
            if (m_page->delegate.onUrlChange)
                m_page->delegate.onUrlChange(url);
        });
    }

    // The page is the view's child and goes first with it; the profile stays.
    ~WebEngineController() override { delete m_view; }

    void setJavaScriptEnabled(bool enabled) override
    {
        if (m_page)
            m_page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
    }

    // The engine keeps the user agent per profile; every page of the client uses the same one.
    void setUserAgent(const QString& userAgent) override
    {
        if (m_page)
            m_page->profile()->setHttpUserAgent(userAgent);
    }

    void setNavigationDelegate(WebNavigationDelegate delegate) override
    {
        if (m_page)
            m_page->delegate = std::move(delegate);
    }

    void loadRequest(const QUrl& url) override
    {
        if (m_page)
            m_page->load(url);
    }

    QWidget* widget() override { return m_view; }

private:
    // Only main-frame loads are reported here.
    void onLoading(const QWebEngineLoadingInfo& info)
    {
        const WebNavigationDelegate& d = m_page->delegate;
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            if (!m_page->refused.isEmpty() && info.url() == m_page->refused) {
                m_page->refused.clear();
                return;
            }
            if (d.onPageStarted)
                d.onPageStarted(info.url());
            return;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            if (d.onPageFinished)
                d.onPageFinished(info.url());
            return;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
                // The server's answer is still shown: the page finished, with an error status.
                if (d.onHttpError)
                    d.onHttpError(info.errorCode());
                if (d.onPageFinished)
                    d.onPageFinished(info.url());
            } else if (d.onWebResourceError) {
                d.onWebResourceError(WebResourceError{info.errorCode(), info.errorString(),
                                                      domainName(info.errorDomain()), true});
            }
            return;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            m_page->refused.clear();
            return;
        }
    }

    // Both go when the view is deleted, also by whoever it was put in.
    QPointer<QWebEngineView> m_view;
    QPointer<GuardedPage> m_page;
};

} // namespace

std::unique_ptr<WebViewController> WebEngineModule::createController()
{
    return std::make_unique<WebEngineController>();
}

} // namespace ulvo
