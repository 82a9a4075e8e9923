#include "app/font_warm_up.h"
#include "app/my_app.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "redux/app_state.h"
#include "utils/ui/macos_seure.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char** argv)
{
    ulvo::FontWarmUp fonts;
    // 1. The toolkit first, so that host channels can be called before the first frame. The web
    // view needs its OpenGL contexts shared, which must be asked before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ulvo-desktop"));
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
    ulvo::fireAndForget(ulvo::ScreenshotBlocker::disableScreenshots());
    return QApplication::exec();
}
