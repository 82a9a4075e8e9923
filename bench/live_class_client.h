#pragma once

// What the benchmarks that run the client's window against the test's live-class server share:
// tests/peers/server.js (a real socket.io 4 server, and the institute's HTTP stand-in), the
// signed-in student's window, the host layers in memory and a run in a home of its own. The
// program is built with ULVO_PEERS_DIR.

#include "bench_pairs.h"

#include "apiservices/models/json_read.h"
#include "app/my_app.h"
#include "base/build_settings.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/secret_store.h"
#include "redux/AppState.h"
#include "socket/redux/peers_widget_redux.h"
#include "utils/localstorage.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace ulvo::bench {

inline constexpr const char* kNoServer =
    "the test server did not start (node, tests/peers/node_modules)";

// Runs the event loop until `done` holds, at most `capMs`.
template <typename F> bool waitUntil(F done, int capMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > capMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop for `ms`, deleting what was let go as it goes.
inline void settle(int ms = 100)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The live-class server and the institute's HTTP stand-in, stopped by its pid at the end. Its
// lines are read as they come (the pipe must not fill); a benchmark counts the ones it needs in
// line().
class ClassServer {
public:
    ClassServer() = default;
    ClassServer(const ClassServer&) = delete;
    ClassServer& operator=(const ClassServer&) = delete;
    virtual ~ClassServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    bool start()
    {
        m_process.setProgram(QStringLiteral("node"));
        m_process.setArguments({QStringLiteral(ULVO_PEERS_DIR "/server.js"),
                                QStringLiteral("--lifetime"), QStringLiteral("3600")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        return waitUntil([this] { return m_port > 0; }, 15000);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    bool run(json::Json command)
    {
        command["id"] = ++m_commands;
        const std::string line = command.dump() + "\n";
        m_process.write(line.data(), static_cast<qint64>(line.size()));
        const int id = m_commands;
        return waitUntil([this, id] { return m_done >= id; }, 10000);
    }
    bool serve(const std::string& method, const std::string& path, int status, json::Json body)
    {
        return run(json::Json{{"cmd", "http"},
                              {"method", method},
                              {"path", path},
                              {"status", status},
                              {"body", std::move(body)}});
    }

protected:
    // Each line the server prints, a JSON object.
    virtual void line(const json::Json&) {}

private:
    void read()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QByteArray text = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            json::Json l;
            try {
                l = json::parseOrdered(text.toStdString());
            } catch (const std::exception&) {
                continue;
            }
            if (!l.is_object())
                continue;
            if (l.contains("port"))
                m_port = l["port"].get<int>();
            if (l.contains("done") && l.contains("id"))
                m_done = l["id"].get<int>();
            line(l);
        }
    }

    QProcess m_process;
    QByteArray m_buffer;
    int m_port = 0;
    int m_commands = 0;
    int m_done = 0;
};

// The program's server, or null with the benchmark skipped when it did not start.
template <typename S> S* serverFor(benchmark::State& state, S* server)
{
    if (!server)
        state.SkipWithError(kNoServer);
    return server;
}

// The server of type S for the whole program, started and set up (`setUp(server)`) on the first
// call; null when either failed.
template <typename S, typename F> S* startOnce(F setUp)
{
    static std::unique_ptr<S> server;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto made = std::make_unique<S>();
        if (made->start() && setUp(*made))
            server = std::move(made);
    }
    return server.get();
}

// A credential store in memory: the run leaves nothing on the host.
class MemorySecretStore : public SecretStore {
public:
    QCoro::Task<SecretResult> read(QString key) override
    {
        const auto it = m_entries.constFind(key);
        if (it == m_entries.constEnd())
            co_return SecretResult{SecretResult::Status::NotFound, {}, QStringLiteral("none")};
        co_return SecretResult{SecretResult::Status::Ok, *it, {}};
    }
    QCoro::Task<SecretResult> write(QString key, QString secret) override
    {
        m_entries.insert(key, secret);
        co_return SecretResult{};
    }
    QCoro::Task<SecretResult> remove(QString key) override
    {
        m_entries.remove(key);
        co_return SecretResult{};
    }

private:
    QHash<QString, QString> m_entries;
};

inline LoginResponseModelResult student()
{
    LoginResponseModelResult u;
    u.id = QStringLiteral("7");
    u.name = QStringLiteral("Asha");
    u.mobile = QStringLiteral("9876543210");
    u.email = QStringLiteral("asha@example.com");
    u.token = QStringLiteral("peer-token"); // what the server accepts
    u.status = QStringLiteral("1");
    u.paid_status = 1;
    u.user_type = 0;
    return u;
}

// The record of the ongoing class "room-1", without a recording.
inline json::Json classRecord()
{
    return json::Json{{"data",
                       {{"id", 5},
                        {"roomId", "room-1"},
                        {"scheduledStartTime", "09:30:00"},
                        {"scheduledEndTime", "14:45:00"},
                        {"mentorName", "Dr. Rao"},
                        {"classStatus", "ONGOING"},
                        {"LiveClassRoomDetail",
                         {{"topicName", "newton's laws"},
                          {"description", "Forces and motion"},
                          {"agenda", "Inertia\r\nForce\r\nAction\r\nReaction"}}}}}};
}

// The client's window with the student's profile stored and the backend at `url` (`adjust`
// changes the other settings); signIn() gives the store the student as the client does.
struct StudentWindow {
    explicit StudentWindow(const QString& url,
                           const std::function<void(BuildSettings&)>& adjust = {})
    {
        BuildSettings settings = BuildSettings::current();
        settings.apiBaseUrl = settings.legacyBaseUrl = settings.videoBaseUrl = url;
        settings.transferTimeout = std::chrono::seconds(20);
        if (adjust)
            adjust(settings);
        BuildSettings::setCurrent(settings);
        platform<KeyValueStore>().setValue(QString::fromLatin1(kUserProfileKey),
                                           QString::fromStdString(student().toJson().dump()));
        AppStore::Middleware watch = [this](const std::shared_ptr<AppStore>&, const Action& action,
                                            const AppStore::Next& next) {
            if (action.type() == typeid(peers::UpdateAllPeers))
                ++peerUpdates;
            next(action);
        };
        store = AppStore::create(appStateReducer, AppState{},
                                 {AppStore::thunkMiddleware(), std::move(watch)});
        app = new MyApp(store);
        window.setCentralWidget(new StoreProvider<AppState>(store, app));
        window.resize(1280, 800);
        window.show();
    }
    StudentWindow(const StudentWindow&) = delete;
    StudentWindow& operator=(const StudentWindow&) = delete;

    void signIn()
    {
        store->dispatch(userdata::UpdateUserData{student()});
        settle(300);
    }

    Navigator* navigator() const { return app->navigator(); }

    // The class's preview pushed as a card's tap pushes it, once the class's peers have come;
    // null when they did not.
    LiveClassPreviewScreen* openPreview()
    {
        const int updates = peerUpdates;
        auto* preview = new LiveClassPreviewScreen(QStringLiteral("room-1"));
        pushWithoutAnimation(navigator(), preview);
        return waitUntil([&] { return peerUpdates > updates; }) ? preview : nullptr;
    }

    std::shared_ptr<AppStore> store;
    QMainWindow window;
    MyApp* app = nullptr;
    int peerUpdates = 0;
};

inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The offscreen platform and the pages' failed loads say so for every window and request: the
// figures are what the run prints.
inline void keepErrorsOnly(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, message);
}

// Runs the program's benchmarks in the client's application (`repetitions` each, as runAll),
// with errors only on the console, the offscreen platform unless one is given, settings, caches
// and the web engine's files in a home of the run's own, and the key-value and credential
// stores in memory; `setUp` adds what else the program needs once the application is there.
inline int runInOwnHome(int argc, char** argv, int repetitions,
                        const std::function<void()>& setUp = {})
{
    previousHandler() = qInstallMessageHandler(keepErrorsOnly);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine refuses to start as root with its sandbox on (CI runs as root).
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir home;
    for (const char* sub : {"config", "data", "cache", "runtime"})
        QDir().mkpath(home.path() + QStringLiteral("/") + QString::fromLatin1(sub));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray base = home.path().toUtf8();
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    style::installApplicationStyle(app);
    setPlatform<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
    setPlatform<SecretStore>(std::make_unique<MemorySecretStore>());
    if (setUp)
        setUp();
    return runAll(argc, argv, repetitions);
}

} // namespace ulvo::bench
