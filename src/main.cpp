#include "app/font_warm_up.h"
#include "app/my_app.h"
#include "base/logging.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "platform/ui/platform_module.h"
#include "redux/AppState.h"
#include "utils/ui/macos_seure.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>

#include <memory>

namespace {

// The web view needs its OpenGL contexts shared, which must be asked before the application
// exists.
void shareOpenGlContexts()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The application's name, log, desktop entry, icon, locale and style, before any widget.
void setUpApplication(QApplication& app)
{
    // The settings, the stored profile and the log file are found under this name: it stays.
    QApplication::setApplicationName(QStringLiteral("ulvo-desktop"));
    ulvo::logging::installMessageHandler();
    // The desktop entry and the icon installed with it (share/applications, share/icons).
    QGuiApplication::setDesktopFileName(QStringLiteral("ulvo-desktop"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/ulvologo.svg")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The one style sheet, before any widget: cards and controls set none of their own.
    ulvo::style::installApplicationStyle(app);
}

void setUpWindow(QMainWindow& window)
{
    window.setWindowTitle(QStringLiteral("ULVO"));
    window.resize(1280, 800);
}

// Not waited for; a failing host only writes to the console.
void startVideoPlayer()
{
    ulvo::fireAndForget(ulvo::initializeVideoPlayer());
}

// The root screen under the store, once the fonts are ready.
void showRootScreen(QMainWindow& window, const std::shared_ptr<ulvo::AppStore>& store,
                    ulvo::FontWarmUp& fonts)
{
    fonts.wait();
    auto* root = new ulvo::StoreProvider<ulvo::AppState>(store, new ulvo::MyApp(store));
    window.setCentralWidget(root);
    window.show();
}

// Each module at once instead of with its first view, from the same folder: shows that an
// installed client finds them.
void loadModulesAtStartWhenAsked()
{
    if (!qEnvironmentVariableIsSet("ULVO_LOAD_MODULES_AT_START"))
        return;
    for (const char* name : {"ulvo_webengine", "ulvo_pdf", "ulvo_charts"})
        ulvo::loadPlatformModule(QString::fromLatin1(name));
}

// Not waited for; a failing host only writes to the console.
void blockScreenshots()
{
    ulvo::fireAndForget(ulvo::ScreenshotBlocker::disableScreenshots());
}

} // namespace

int main(int argc, char** argv)
{
    ulvo::FontWarmUp fonts;
    // The toolkit first, so that host channels can be called before the first frame.
    shareOpenGlContexts();
    QApplication app(argc, argv);
    setUpApplication(app);

    // One root store for the whole run; thunks are its only middleware.
    auto store = ulvo::createAppStore();

    QMainWindow window;
    setUpWindow(window);
    startVideoPlayer();
    showRootScreen(window, store, fonts);
    loadModulesAtStartWhenAsked();
    blockScreenshots();
    return QApplication::exec();
}
