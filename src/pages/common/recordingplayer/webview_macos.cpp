/*
 * Shows one web page in an embedded engine view and decides, request by request, where that page
 * may go. The constructor gives the controller a delegate that logs page events and rules on
 * navigation: the general address check comes first, then the caller's rule for the main frame. A
 * refused move travels through onRefused, which queues showRefusal to put a notice above the page.
 * Loading goes through load(), from the constructor and from update() when the reload key changes.
 */
#include "pages/common/recordingplayer/webview_macos.h"

#include "base/build_settings.h"
#include "base/logging.h"
#include "platform/platform.h"

#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") &&
           !url.host().isEmpty();
}

// The engine's code for a redirect to an address it will not follow (another scheme).
constexpr int kUnsafeRedirect = -311;

// Without noquote() QDebug would put quotes around the text and escape the line breaks of the
// resource error message.
void console(const QString& line)
{
    qCInfo(lcWeb).noquote() << line;
}

// The callbacks hold copies of the rule and of onRefused, so they stay usable after this function
// returns. With an empty mainFrameRule, onRefused is never called: navigation is then decided by
// webviewNavigationDecision alone, and the rest is logging.
WebNavigationDelegate consoleDelegate(MainFrameRule mainFrameRule,
                                      std::function<void(const QUrl&)> onRefused)
{
    WebNavigationDelegate d;
    d.onNavigationRequest = [mainFrameRule, onRefused](const WebNavigationRequest& request) {
        // The fully encoded form is the text the blocked prefix is compared with, so a prefix has
        // to be written percent-encoded to match.
        NavigationDecision decision =
            webviewNavigationDecision(request.url.toString(QUrl::FullyEncoded), request.isMainFrame,
                                      BuildSettings::current().webviewBlockedPrefix);
        // The caller's rule can only tighten the decision: it is asked after the general check has
        // allowed the address. A main-frame web address stopped by the blocked prefix matches
        // neither branch, so it is prevented and logged without a notice.
        if (request.isMainFrame && mainFrameRule) {
            if (decision == NavigationDecision::navigate) {
                const QString refusal = mainFrameRule(request.url);
                if (!refusal.isEmpty()) {
                    console(refusal);
                    onRefused(request.url);
                    decision = NavigationDecision::prevent;
                }
            } else if (!isWebAddress(request.url)) {
                // Off the web (a file, another scheme): refused as a move to another host is.
                onRefused(request.url);
            }
        }
        // Logged after both checks, so the line states the final decision.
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
    // The error callback passes an empty QUrl because the target is not taken from the error;
    // webviewRefusedLinkText then finds no host and gives its general sentence.
    d.onWebResourceError = [mainFrameRule, onRefused](const WebResourceError& e) {
        // A redirect off the web (to a file, say) is stopped by the engine before any request
        // of ours sees it: refused as any other move out of the page.
        if (e.isForMainFrame && mainFrameRule && e.errorCode == kUnsafeRedirect)
            onRefused(QUrl());
        // One arg() call with all four strings fills the places in a single pass, so a "%1" inside
        // the engine's description is left as it is.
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
    // Strict parsing makes a malformed address invalid instead of repairing it, and an invalid
    // address ends at the final prevent.
    const QUrl url(address, QUrl::StrictMode);
    if (isWebAddress(url)) {
        // A plain text prefix knows nothing of path segments: one ending in "/exam" also blocks
        // "/exams". The emptiness test is needed because every string starts with the empty
        // string.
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

// The file scheme is tested first because a local file address usually has no host and would
// otherwise get the vaguer second sentence. A port is named only when the address spells one out:
// port 8080 adds ":8080" to the host, while a default port, reported as -1, adds nothing.
QString webviewRefusedLinkText(const QUrl& url)
{
    if (url.scheme() == u"file")
        return QStringLiteral("The link to a file on this computer was not opened: only web pages "
                              "open here.");
    QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return QStringLiteral("The link was not opened: it does not lead to a web page.");
    if (url.port() != -1)
        host += QLatin1Char(':') + QString::number(url.port());
    return QStringLiteral("The link to %1 was not opened: it leads away from this page's site.")
        .arg(host);
}

// A data address carries its document in the path, which the stripping below keeps, so it is cut
// to its scheme beforehand. For other addresses scheme, host, port and path remain in the log.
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
    // The page stays where it was; the bar says why it did not go. Shown once the engine's
    // decision is back, outside its call.
    QPointer<WebviewMacOs> self(this);
    // The text is built at once and carried by value. Qt discards the queued call if the view is
    // destroyed before it runs.
    const auto onRefused = [self](const QUrl& to) {
        const QString text = webviewRefusedLinkText(to);
        QMetaObject::invokeMethod(
            self,
            [self, text] {
                if (self)
                    self->showRefusal(text);
            },
            Qt::QueuedConnection);
    };
    // Set before load() below, so that the first page's own request and events already pass
    // through the delegate.
    m_controller->setNavigationDelegate(consoleDelegate(std::move(mainFrameRule), onRefused));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_controller->widget(), 1);
    load();
}

// The controller takes its view with it before the widget's children go.
WebviewMacOs::~WebviewMacOs() = default;

// The address and key are stored even when nothing loads, so url() can name an address the view
// has not been sent to. With key "a" unchanged, a new address only waits; a later call with key
// "b" loads the address given in that call.
void WebviewMacOs::update(QString url, QString reloadKey)
{
    const bool reload = reloadKey != m_reloadKey;
    m_url = std::move(url);
    m_reloadKey = std::move(reloadKey);
    if (reload)
        load();
}

// The bar is built on the first refusal and reused afterwards, with a newer text replacing the
// older one.
void WebviewMacOs::showRefusal(const QString& text)
{
    if (!m_bar) {
        m_bar = new QFrame(this);
        m_bar->setObjectName(QStringLiteral("WebviewRefusal"));
        m_bar->setStyleSheet(QStringLiteral("#WebviewRefusal { background: #FFF4E5; "
                                            "border-bottom: 1px solid #F0C080; }"));
        auto* row = new QHBoxLayout(m_bar);
        row->setContentsMargins(12, 6, 6, 6);
        m_notice = new QLabel(m_bar);
        // The text contains a host name taken from the link, so it must not be read as markup.
        m_notice->setTextFormat(Qt::PlainText);
        m_notice->setWordWrap(true);
        m_notice->setStyleSheet(
            QStringLiteral("color: %1; font-size: 13px;").arg(style::cssColor(style::kDarkGrey)));
        row->addWidget(m_notice, 1);
        QToolButton* close = dialog::closeIcon(m_bar);
        close->setIconSize(QSize(18, 18));
        // Closing only hides the bar, which keeps m_bar and m_notice valid for the next refusal.
        connect(close, &QToolButton::clicked, m_bar, &QWidget::hide);
        row->addWidget(close, 0, Qt::AlignTop);
        // Index 0 places the bar above the page; the page holds the stretch and gives up the
        // height.
        m_column->insertWidget(0, m_bar);
    }
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    m_bar->show();
}

void WebviewMacOs::load()
{
    // A notice concerns a move out of the earlier page, so it goes before the new load.
    if (m_bar)
        m_bar->hide();
    const QUrl url(m_url, QUrl::StrictMode);
    // Returning here leaves the controller untouched: it is empty on the first load and keeps its
    // earlier page after an update().
    if (!isWebAddress(url)) {
        console(QStringLiteral("Web view not loading an address that is not http(s): ") +
                webviewLoggedAddress(url));
        return;
    }
    m_controller->loadRequest(url);
}

} // namespace ulvo
