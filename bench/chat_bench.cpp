// Typing into the chat while the class floods it: in the client's window, against the test's
// live-class server (tests/peers/server.js, a real socket.io 4 server), a student joins a class
// from its preview, clicks into the chat's field and types a key every 25 ms while the server
// sends 100,000 chat messages within a minute. Measured: for each second, the longest time
// between two keys reaching the field (a stall of the UI thread delays the next one); the worst
// second and the median second. Beside the same typing for 10 s with no messages coming.
#include "bench_pairs.h"

#include "app/my_app.h"
#include "base/build_settings.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/action_button_widget.h"
#include "pages/common/livestream/live_chat.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/secret_store.h"
#include "redux/AppState.h"
#include "socket/mainsocket.h"
#include "utils/localstorage.h"
#include "widget/style/ulvo_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ulvo;
using json::Json;

constexpr int kFloodMessages = 100000;
constexpr int kFloodMs = 60000;
constexpr int kIdleMs = 10000;
constexpr int kKeyEveryMs = 25;
const std::string kRecordPath = "/schedule-live-class/get-details/room-1";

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

void settle(int ms = 100)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// The live-class server and the institute's HTTP stand-in, stopped by its pid at the end. Its
// lines are read as they come (the pipe must not fill) and counted where the run needs them.
class Server {
public:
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
    ~Server()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    bool run(Json command)
    {
        command["id"] = ++m_commands;
        const std::string line = command.dump() + "\n";
        m_process.write(line.data(), static_cast<qint64>(line.size()));
        const int id = m_commands;
        return waitUntil([this, id] { return m_done >= id; }, 10000);
    }
    bool serve(const std::string& method, const std::string& path, int status, Json body)
    {
        return run(Json{{"cmd", "http"},
                        {"method", method},
                        {"path", path},
                        {"status", status},
                        {"body", std::move(body)}});
    }

    // Floods the server has sent in full.
    int floods() const { return m_floods; }

private:
    void read()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            Json l;
            try {
                l = json::parseOrdered(line.toStdString());
            } catch (const std::exception&) {
                continue;
            }
            if (!l.is_object())
                continue;
            if (l.contains("port"))
                m_port = l["port"].get<int>();
            if (l.contains("done") && l.contains("id"))
                m_done = l["id"].get<int>();
            if (l.contains("flooded"))
                ++m_floods;
        }
    }

    QProcess m_process;
    QByteArray m_buffer;
    int m_port = 0;
    int m_commands = 0;
    int m_done = 0;
    int m_floods = 0;
};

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

LoginResponseModelResult student()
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

// A class without a recording: the video view waits, and the web engine stays out of the run.
Json classRecord()
{
    return Json{{"data",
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

Server* server()
{
    static std::unique_ptr<Server> s;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto made = std::make_unique<Server>();
        if (made->start() && made->serve("GET", kRecordPath, 200, classRecord()))
            s = std::move(made);
    }
    return s.get();
}

// The student in the class screen of the client's window, with the keyboard in the chat's field.
struct Client {
    explicit Client(Server& server)
    {
        BuildSettings settings = BuildSettings::current();
        settings.apiBaseUrl = settings.legacyBaseUrl = settings.videoBaseUrl = server.url();
        settings.transferTimeout = std::chrono::seconds(20);
        BuildSettings::setCurrent(settings);
        const LoginResponseModelResult user = student();
        platform<KeyValueStore>().setValue(QString::fromLatin1(kUserProfileKey),
                                           QString::fromStdString(user.toJson().dump()));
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
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            std::fprintf(stderr, "the window never became active\n");
        store->dispatch(userdata::UpdateUserData{user});
        settle(300);
    }
    ~Client()
    {
        leaveRoomHandler(store, LeaveReason::OwnLeave);
        settle(300);
    }

    // The preview pushed as a card's tap pushes it, "Join class", a click into the chat's field.
    bool enterAndFocusTheChat()
    {
        const int updates = peerUpdates;
        auto* preview = new LiveClassPreviewScreen(QStringLiteral("room-1"));
        pushWithoutAnimation(app->navigator(), preview);
        if (!waitUntil([&] { return peerUpdates > updates; }))
            return false;
        settle(300);
        preview->detailColumn()->joinButton()->click();
        if (!waitUntil([&] { return chat() != nullptr && chat()->isVisible(); }))
            return false;
        settle(300);
        QLineEdit* field = chat()->input();
        QTest::mouseClick(field, Qt::LeftButton);
        settle(100);
        return QApplication::focusWidget() == field;
    }

    LiveChat* chat() const
    {
        QWidget* page = app->navigator()->currentPage();
        return page ? page->findChild<LiveChat*>() : nullptr;
    }

    std::shared_ptr<AppStore> store;
    QMainWindow window;
    MyApp* app = nullptr;
    int peerUpdates = 0;
};

// A key into the focused field every kKeyEveryMs, and for each second the longest time between
// two keys reaching the field.
class Typist : public QObject {
public:
    explicit Typist(QLineEdit* field)
        : m_field(field)
    {
        m_field->installEventFilter(this);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kKeyEveryMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* focused = QApplication::focusWidget();
            if (!focused)
                return;
            // A word at a time, then the field is emptied, as a user who thinks it over.
            if (m_field->text().size() >= 40)
                m_field->clear();
            QTest::keyClick(focused, Qt::Key_A);
        });
        m_clock.start();
        m_timer.start();
    }
    ~Typist() override { m_field->removeEventFilter(this); }

    // The longest gap of each whole second typed so far, in ms.
    std::vector<double> gapsPerSecond() const
    {
        std::vector<double> out = m_gaps;
        return out;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const qint64 now = m_clock.nsecsElapsed();
        if (m_last >= 0) {
            const auto second = static_cast<std::size_t>(now / 1000000000);
            if (m_gaps.size() <= second)
                m_gaps.resize(second + 1, 0);
            m_gaps[second] = std::max(m_gaps[second], static_cast<double>(now - m_last) / 1e6);
        }
        m_last = now;
        return false;
    }

private:
    QLineEdit* m_field;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    std::vector<double> m_gaps;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double threadCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Types for `ms`, with the flood running when `flood`; the gaps of the whole seconds, and the
// share of the time the UI thread was busy.
std::vector<double> typeFor(Server& s, Client& client, int ms, bool flood, double& busy)
{
    Typist typist(client.chat()->input());
    const int floods = s.floods();
    if (flood) {
        const Json message{{"msg", "Good morning, Sir. A question about problem 12"},
                           {"peerDetails", {{"id", "p2"}, {"name", "Ravi"}}}};
        s.run(Json{{"cmd", "flood"},
                   {"event", "chat_msg_from_server"},
                   {"args", Json::array({message})},
                   {"count", kFloodMessages},
                   {"withinMs", ms}});
    }
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = threadCpuSeconds();
    // An event loop as the client's own runs: it sleeps while nothing comes.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    if (flood)
        waitUntil([&] { return s.floods() > floods; }, ms);
    busy = (threadCpuSeconds() - cpuBefore) / (static_cast<double>(clock.elapsed()) / 1000.0);
    std::vector<double> gaps = typist.gapsPerSecond();
    // The last second is cut short.
    if (!gaps.empty())
        gaps.pop_back();
    return gaps;
}

void measureTyping(benchmark::State& state, int ms, bool flood)
{
    Server* s = server();
    if (!s) {
        state.SkipWithError("the test server did not start (node, tests/peers/node_modules)");
        return;
    }
    for (auto _ : state) {
        Client client(*s);
        if (!client.enterAndFocusTheChat()) {
            state.SkipWithError("the class's chat was not reached");
            return;
        }
        double busy = 0;
        const std::vector<double> gaps = typeFor(*s, client, ms, flood, busy);
        if (gaps.empty()) {
            state.SkipWithError("no key reached the field");
            return;
        }
        state.counters["worst_second_gap_ms"] = *std::max_element(gaps.begin(), gaps.end());
        state.counters["median_second_gap_ms"] = median(gaps);
        state.counters["ui_busy_pct"] = 100.0 * busy;
        state.counters["messages_listed"] =
            static_cast<double>(client.store->state().chatWidgetAppState.chatMessages.size());
    }
}

void BM_TypingInAFlood(benchmark::State& state)
{
    measureTyping(state, kFloodMs, true);
}
BENCHMARK(BM_TypingInAFlood)
    ->Name("chat_typing/flood_100000_in_a_minute")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

void BM_TypingIdle(benchmark::State& state)
{
    measureTyping(state, kIdleMs, false);
}
BENCHMARK(BM_TypingIdle)
    ->Name("chat_typing/no_messages")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

[[maybe_unused]] const bool kFigures =
    bench::figure({"chat flood: typing's longest gap",
                   {"chat_typing/flood_100000_in_a_minute", "worst_second_gap_ms"},
                   {"chat_typing/no_messages", "worst_second_gap_ms"},
                   "ms",
                   "<= 50 ms (keys 25 ms apart)",
                   bench::atMost(50)}) &&
    bench::figure({"chat flood: median second's longest gap",
                   {"chat_typing/flood_100000_in_a_minute", "median_second_gap_ms"},
                   {"chat_typing/no_messages", "median_second_gap_ms"},
                   "ms",
                   "-",
                   {}}) &&
    bench::figure({"chat flood: UI thread busy",
                   {"chat_typing/flood_100000_in_a_minute", "ui_busy_pct"},
                   {"chat_typing/no_messages", "ui_busy_pct"},
                   "%",
                   "-",
                   {}});

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says so for every window: the figures are what the run prints.
void quietRun(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    g_previousHandler = qInstallMessageHandler(quietRun);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Settings and caches stay in a folder of the run's own.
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
    // A minute of typing in a flood: one repetition.
    return ulvo::bench::runAll(argc, argv, 1);
}
