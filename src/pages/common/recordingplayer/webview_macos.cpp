#include "pages/common/recordingplayer/webview_macos.h"

#include "base/build_settings.h"
#include "base/logging.h"
#include "platform/platform.h"

#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>

namespace ulvo {

namespace {

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") &&
           !url.host().isEmpty();
}

void console(const QString& line)
{
    qCInfo(lcWeb).noquote() << line;
}

WebNavigationDelegate consoleDelegate(MainFrameRule mainFrameRule,
                                      std::function<void(const QString&)> onRefused)
{
    WebNavigationDelegate d;
    d.onNavigationRequest = [mainFrameRule, onRefused](const WebNavigationRequest& request) {
        NavigationDecision decision =
            webviewNavigationDecision(request.url.toString(QUrl::FullyEncoded), request.isMainFrame,
                                      BuildSettings::current().webviewBlockedPrefix);
        if (decision == NavigationDecision::navigate && request.isMainFrame && mainFrameRule) {
            const QString refusal = mainFrameRule(request.url);
            if (!refusal.isEmpty()) {
                console(refusal);
                onRefused(refusal);
                decision = NavigationDecision::prevent;
            }
        }
        console((decision == NavigationDecision::prevent
                     ? QStringLiteral("Blocking navigation to ")
                     : QStringLiteral("Allowing navigation to ")) +
                webviewLoggedAddress(request.url));
        return decision;
    };
    d.onPageStarted = [](const QUrl& url) {
        console(QStringLiteral("Page started loading: ") + webviewLoggedAddress(url));
    };
    d.onPageFinished = [](const QUrl& url) {
        console(QStringLiteral("Page finished loading: ") + webviewLoggedAddress(url));
    };
    d.onWebResourceError = [](const WebResourceError& e) {
        console(QStringLiteral("Page resource error:\n"
                               "  code: %1\n"
                               "  description: %2\n"
                               "  errorType: %3\n"
                               "  isForMainFrame: %4\n")
                    .arg(QString::number(e.errorCode), e.description, e.errorType,
                         e.isForMainFrame ? QStringLiteral("true") : QStringLiteral("false")) +
                QString(12, u' '));
    };
    d.onHttpError = [](int statusCode) {
        console(QStringLiteral("Error occurred on page: ") + QString::number(statusCode));
    };
    d.onUrlChange = [](const QUrl& url) {
        console(QStringLiteral("URL change to ") + webviewLoggedAddress(url));
    };
    return d;
}

} // namespace

NavigationDecision webviewNavigationDecision(const QString& address, bool isMainFrame,
                                             const QString& blockedPrefix)
{
    const QUrl url(address, QUrl::StrictMode);
    if (isWebAddress(url)) {
        const bool blocked = !blockedPrefix.isEmpty() && address.startsWith(blockedPrefix);
        return blocked ? NavigationDecision::prevent : NavigationDecision::navigate;
    }
    // Frames build their own documents from these; the main frame stays on the web.
    const QString scheme = url.scheme();
    if (url.isValid() && !isMainFrame &&
        (scheme == u"about" || scheme == u"blob" || scheme == u"data"))
        return NavigationDecision::navigate;
    return NavigationDecision::prevent;
}

QString webviewLoggedAddress(const QUrl& url)
{
    if (url.scheme() == u"data")
        return QStringLiteral("data:"); // the rest is the document itself
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

WebviewMacOs::WebviewMacOs(QString url, QString reloadKey, QWidget* parent,
                           MainFrameRule mainFrameRule)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_reloadKey(std::move(reloadKey))
    , m_controller(platform<WebViewPlatform>().createController())
{
    setObjectName(QStringLiteral("WebviewMacOs"));
    m_controller->setJavaScriptEnabled(true);
    m_controller->setUserAgent(QStringLiteral("Safari"));
    // The page stays where it was: it is not left standing as if it had gone on. Shown once the
    // engine's decision is back, outside its call.
    QPointer<WebviewMacOs> self(this);
    const auto onRefused = [self](const QString& refusal) {
        QMetaObject::invokeMethod(
            self,
            [self, refusal] {
                if (self)
                    self->showRefusal(refusal);
            },
            Qt::QueuedConnection);
    };
    m_controller->setNavigationDelegate(consoleDelegate(std::move(mainFrameRule), onRefused));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_controller->widget());
    load();
}

// The controller takes its view with it before the widget's children go.
WebviewMacOs::~WebviewMacOs() = default;

void WebviewMacOs::update(QString url, QString reloadKey)
{
    const bool reload = reloadKey != m_reloadKey;
    m_url = std::move(url);
    m_reloadKey = std::move(reloadKey);
    if (reload)
        load();
}

void WebviewMacOs::showRefusal(const QString& refusal)
{
    if (!m_notice) {
        m_notice = new QLabel(this);
        m_notice->setObjectName(QStringLiteral("WebviewRefusal"));
        m_notice->setTextFormat(Qt::PlainText);
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setWordWrap(true);
        m_notice->setMargin(16);
        m_stack->addWidget(m_notice);
    }
    m_notice->setText(refusal);
    m_stack->setCurrentWidget(m_notice);
}

void WebviewMacOs::load()
{
    if (m_notice)
        m_stack->setCurrentWidget(m_controller->widget());
    const QUrl url(m_url, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        console(QStringLiteral("Web view not loading an address that is not http(s): ") +
                webviewLoggedAddress(url));
        return;
    }
    m_controller->loadRequest(url);
}

} // namespace ulvo
