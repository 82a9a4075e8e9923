#pragma once

#include "app/my_app.h"
#include "base/ui/base.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/timer_source.h"
#include "redux/AppState.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <memory>

namespace ulvo::test {

// Installs a platform layer for one test and puts the previous one back afterwards.
template <typename I> class ScopedLayer {
public:
    explicit ScopedLayer(std::unique_ptr<I> layer)
        : m_layer(layer.get())
        , m_previous(setPlatform<I>(std::move(layer)))
    {
    }
    ~ScopedLayer() { setPlatform<I>(std::move(m_previous)); }
    I* operator->() const { return m_layer; }
    I& operator*() const { return *m_layer; }
    template <typename T> T& as() const { return static_cast<T&>(*m_layer); }

private:
    I* m_layer;
    std::unique_ptr<I> m_previous;
};

// Lets queued events and finished replies run (profile loads, deferred deletes).
inline void settleEvents(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The client's main window at a given width, with the root store and root screen as main makes
// them.
class AppWindow {
public:
    // `given`: a root store of the test's own making (e.g. with a recording middleware).
    explicit AppWindow(int width, int height = 800, std::shared_ptr<AppStore> given = nullptr)
        : store(given ? std::move(given) : createAppStore())
    {
        app = new MyApp(store);
        window.setCentralWidget(new StoreProvider<AppState>(store, app));
        window.resize(width, height);
        window.show();
        settleEvents();
    }

    void resize(int width)
    {
        window.resize(width, window.height());
        settleEvents();
    }

    Navigator* navigator() const { return app->navigator(); }
    // The object name of the innermost screen shown by the top route.
    QString shownScreen() const;

    std::shared_ptr<AppStore> store;
    QMainWindow window;
    MyApp* app = nullptr;
};

} // namespace ulvo::test
