#include "platform/ui/web_view.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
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

// Loads the module on the first controller and keeps it for the rest of the run: the web
// engine cannot be unloaded once it has started.
class ModuleWebViewPlatform : public WebViewPlatform {
public:
    std::unique_ptr<WebViewController> createController() override
    {
        if (WebViewPlatform* module = load())
            return module->createController();
        return std::make_unique<UnavailableWebViewController>();
    }

private:
    WebViewPlatform* load()
    {
        if (m_tried)
            return m_module;
        m_tried = true;
        // A web engine loaded after the application object needs shared GL contexts, set before
        // that object is made (main does); without them the first page crashes.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
            qWarning().noquote() << "Web view unavailable: Qt::AA_ShareOpenGLContexts was not set"
                                    " before the application object";
            return nullptr;
        }
        QStringList errors;
        for (const QString& path : webViewModulePaths()) {
            if (!QFileInfo::exists(path))
                continue;
            auto* loader = new QPluginLoader(path, QCoreApplication::instance());
            m_module = qobject_cast<WebViewPlatform*>(loader->instance());
            if (m_module)
                return m_module;
            errors << loader->errorString();
            delete loader;
        }
        if (errors.isEmpty())
            errors << QStringLiteral("no module at %1").arg(webViewModulePaths().join(u", "));
        qWarning().noquote() << "Web view unavailable:" << errors.join(u"; ");
        return nullptr;
    }

    bool m_tried = false;
    WebViewPlatform* m_module = nullptr;
};

} // namespace

std::unique_ptr<WebViewPlatform> WebViewPlatform::createDefault()
{
    return std::make_unique<ModuleWebViewPlatform>();
}

QStringList webViewModulePaths()
{
    const QString file = QStringLiteral(ULVO_WEBENGINE_MODULE_FILE);
    QStringList paths{QDir(QCoreApplication::applicationDirPath()).filePath(file)};
    const QString built = QDir(QStringLiteral(ULVO_WEBENGINE_MODULE_BUILD_DIR)).filePath(file);
    if (!paths.contains(built))
        paths << built;
    return paths;
}

} // namespace ulvo
