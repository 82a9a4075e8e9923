#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

namespace ulvo {

enum class NavigationDecision { prevent, navigate };

// A navigation the page is about to make (links, scripts, form posts and our own loads).
struct WebNavigationRequest {
    QUrl url;
    bool isMainFrame = true;
};

// A main-frame load that failed below HTTP (connection, name lookup, certificate, ...).
struct WebResourceError {
    int errorCode = 0;
    QString description;
    QString errorType;
    bool isForMainFrame = true;
};

// What a page reports. Every callback is optional; all arrive on the UI event loop.
struct WebNavigationDelegate {
    // Without it every navigation goes ahead.
    std::function<NavigationDecision(const WebNavigationRequest&)> onNavigationRequest;
    std::function<void(const QUrl&)> onPageStarted;
    std::function<void(const QUrl&)> onPageFinished;
    std::function<void(const WebResourceError&)> onWebResourceError;
    std::function<void(int statusCode)> onHttpError;
    std::function<void(const QUrl&)> onUrlChange;
};

// One page in one view.
class WebViewController {
public:
    virtual ~WebViewController() = default;
    virtual void setJavaScriptEnabled(bool enabled) = 0;
    virtual void setUserAgent(const QString& userAgent) = 0;
    virtual void setNavigationDelegate(WebNavigationDelegate delegate) = 0;
    // A plain GET, without extra headers or body.
    virtual void loadRequest(const QUrl& url) = 0;
    // The view showing the page. The controller deletes it with itself, wherever it was put.
    virtual QWidget* widget() = 0;
};

// The embedded web view layer. The real one lives in a module loaded when the first controller
// is made, so that the client starts without the web engine in the process.
class WebViewPlatform {
public:
    virtual ~WebViewPlatform() = default;
    virtual std::unique_ptr<WebViewController> createController() = 0;
    // True when the module cannot be loaded: every controller is then a stand-in whose view
    // says that this part is missing, and which loads nothing.
    virtual bool moduleMissing() { return false; }

    static std::unique_ptr<WebViewPlatform> createDefault();
};

// Whether the web engine may start for this user and environment. As root its sandbox cannot
// run and the engine ends the whole process, unless QTWEBENGINE_DISABLE_SANDBOX turns the sandbox
// off.
bool webEngineMayStart(uint userId, const QProcessEnvironment& environment);

// What a view shows in place of its page when the engine may not start.
inline constexpr char kWebViewAsRootMessage[] =
    "The video cannot play while the client runs as an administrator";

// The layer that loads the web engine module, deciding with webEngineMayStart for this user and
// environment (createDefault: the process's own).
std::unique_ptr<WebViewPlatform> createModuleWebViewPlatform(uint userId,
                                                             QProcessEnvironment environment);

} // namespace ulvo

#define ULVO_WEB_VIEW_PLATFORM_IID "org.ulvo.WebViewPlatform/2"
Q_DECLARE_INTERFACE(ulvo::WebViewPlatform, ULVO_WEB_VIEW_PLATFORM_IID)
