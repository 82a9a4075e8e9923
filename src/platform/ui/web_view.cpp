#include "platform/ui/web_view.h"

#include "platform/ui/platform_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QWidget>

namespace ulvo {

namespace {

// Stands in for every page when the module cannot be loaded: an empty view, nothing loaded.
class UnavailableWebViewController : public WebViewController {
public:
    ~UnavailableWebViewController() override { delete m_view; }
    void setJavaScriptEnabled(bool) override {}
    void setUserAgent(const QString&) override {}
    void setNavigationDelegate(WebNavigationDelegate) override {}
    void loadRequest(const QUrl&) override {}
    QWidget* widget() override
    {
        if (!m_view)
            m_view = new QWidget;
        return m_view;
    }

private:
    QPointer<QWidget> m_view;
};

// Loads the module with the first controller.
class ModuleWebViewPlatform : public WebViewPlatform {
public:
    std::unique_ptr<WebViewController> createController() override
    {
        if (WebViewPlatform* module = load())
            return module->createController();
        return std::make_unique<UnavailableWebViewController>();
    }

private:
    static WebViewPlatform* load()
    {
        // A web engine loaded after the application object needs shared GL contexts, set before
        // that object is made (main does); without them the first page crashes.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
            qWarning().noquote() << "Web view unavailable: Qt::AA_ShareOpenGLContexts was not set"
                                    " before the application object";
            return nullptr;
        }
        return qobject_cast<WebViewPlatform*>(loadPlatformModule(QStringLiteral("ulvo_webengine")));
    }
};

} // namespace

std::unique_ptr<WebViewPlatform> WebViewPlatform::createDefault()
{
    return std::make_unique<ModuleWebViewPlatform>();
}

} // namespace ulvo
