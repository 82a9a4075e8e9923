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

int main(int argc, char** argv)
{
    ulvo::FontWarmUp fonts;
    // 1. The toolkit first, so that host channels can be called before the first frame. The web
    // view needs its OpenGL contexts shared, which must be asked before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The settings, the stored profile and the log file are found under this name: it stays.
    QApplication::setApplicationName(QStringLiteral("ulvo-desktop"));
    ulvo::logging::installMessageHandler();
    // The desktop entry and the icon installed with it (share/applications, share/icons).
    QGuiApplication::setDesktopFileName(QStringLiteral("ulvo-desktop"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/ulvologo.svg")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The one style sheet, before any widget: cards and controls set none of their own.
    ulvo::style::installApplicationStyle(app);

    // 2. One root store for the whole run; thunks are its only middleware.
    auto store = ulvo::createAppStore();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ULVO"));
    window.resize(1280, 800);

    // 3. and 4. Neither is waited for; a failing host only writes to the console.
    ulvo::fireAndForget(ulvo::initializeVideoPlayer());

    // 5. The root screen under the store.
    fonts.wait();
    auto* root = new ulvo::StoreProvider<ulvo::AppState>(store, new ulvo::MyApp(store));
    window.setCentralWidget(root);
    window.show();
    // Each module at once instead of with its first view, from the same folder: shows that an
    // installed client finds them.
    if (qEnvironmentVariableIsSet("ULVO_LOAD_MODULES_AT_START")) {
        for (const char* name : {"ulvo_webengine", "ulvo_pdf", "ulvo_charts"})
            ulvo::loadPlatformModule(QString::fromLatin1(name));
    }
    ulvo::fireAndForget(ulvo::ScreenshotBlocker::disableScreenshots());
    return QApplication::exec();
}
