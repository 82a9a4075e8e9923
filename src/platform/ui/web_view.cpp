#include "platform/ui/web_view.h"

#include "base/logging.h"
#include "platform/ui/platform_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace ulvo {

namespace {

// Stands in for every page when the module cannot be loaded: the notice, nothing loaded.
class UnavailableWebViewController : public WebViewController {
public:
    ~UnavailableWebViewController() override { delete m_notice; }
    void setJavaScriptEnabled(bool) override {}
    void setUserAgent(const QString&) override {}
    void setNavigationDelegate(WebNavigationDelegate) override {}
    void loadRequest(const QUrl&) override {}
    QWidget* widget() override
    {
        if (!m_notice)
            m_notice = moduleMissingNotice();
        return m_notice;
    }

private:
    QPointer<QLabel> m_notice;
};

// Stands in for every page when the engine may not start: the reason, and nothing loaded.
class RefusedWebViewController : public UnavailableWebViewController {
public:
    ~RefusedWebViewController() override { delete m_message; }
    QWidget* widget() override
    {
        if (!m_message) {
            m_message = new QLabel(QString::fromLatin1(kWebViewAsRootMessage));
            m_message->setObjectName(QStringLiteral("WebViewRefused"));
            m_message->setAlignment(Qt::AlignCenter);
            m_message->setWordWrap(true);
        }
        return m_message;
    }

private:
    QPointer<QLabel> m_message;
};

// Loads the module with the first controller, unless the engine may not start for this user.
class ModuleWebViewPlatform : public WebViewPlatform {
public:
    ModuleWebViewPlatform(uint userId, QProcessEnvironment environment)
        : m_mayStart(webEngineMayStart(userId, environment))
    {
    }

    std::unique_ptr<WebViewController> createController() override
    {
        if (!m_mayStart) {
            if (!m_told) {
                m_told = true;
                qCWarning(lcPlatform).noquote()
                    << "Web view off: the web engine cannot run its sandbox as root and would end"
                       " the client. Run the client as an ordinary user, or start it with"
                       " QTWEBENGINE_DISABLE_SANDBOX=1 to play videos without the sandbox.";
            }
            return std::make_unique<RefusedWebViewController>();
        }
        if (WebViewPlatform* module = load())
            return module->createController();
        return std::make_unique<UnavailableWebViewController>();
    }
    // As root the view says why it stays empty instead.
    bool moduleMissing() override { return m_mayStart && !load(); }

private:
    static WebViewPlatform* load()
    {
        // A web engine loaded after the application object needs shared GL contexts, set before
        // that object is made (main does); without them the first page crashes.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
            qCWarning(lcPlatform).noquote()
                << "Web view unavailable: Qt::AA_ShareOpenGLContexts was not set"
                   " before the application object";
            return nullptr;
        }
        return qobject_cast<WebViewPlatform*>(loadPlatformModule(QStringLiteral("ulvo_webengine")));
    }

    bool m_mayStart;
    bool m_told = false;
};

} // namespace

bool webEngineMayStart(uint userId, const QProcessEnvironment& environment)
{
    return userId != 0 || environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
}

std::unique_ptr<WebViewPlatform> createModuleWebViewPlatform(uint userId,
                                                             QProcessEnvironment environment)
{
    return std::make_unique<ModuleWebViewPlatform>(userId, std::move(environment));
}

std::unique_ptr<WebViewPlatform> WebViewPlatform::createDefault()
{
#ifdef Q_OS_UNIX
    const uint userId = ::geteuid();
#else
    const uint userId = 1; // no root user to refuse
#endif
    return createModuleWebViewPlatform(userId, QProcessEnvironment::systemEnvironment());
}

} // namespace ulvo
