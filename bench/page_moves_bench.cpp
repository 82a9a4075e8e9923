// The page moves a teacher makes most, as the user feels them: from the click to the first
// paint of the next page that shows what its first answers brought, and to the last frame that
// follows (the home's chart draws its ring in after its answer). The whole client window,
// offscreen at 1280 x 800, over a backend on 127.0.0.1 that answers at once with sample data:
// sign-in to the home, the home to "Courses", "Courses" back to the home, and a chapter of the
// Physics course to its topics. Beside the same kind of move done the plain way: a button that
// puts a new page with a list in a stacked widget and fills the list from one request to the
// same server.
#include "bench_pairs.h"
#include "quiet_offscreen.h"

#include "apiservices/network_service.h"
#include "app/my_app.h"
#include "base/build_settings.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "pages/login/login_actions.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/secret_store.h"
#include "redux/AppState.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace ulvo;
using Json = nlohmann::ordered_json;

// No move waits longer than this; a move that does fails its benchmark.
constexpr qint64 kMoveCapMs = 10000;
// A window that has drawn nothing for this long has drawn the move's last frame.
constexpr qint64 kQuietMs = 300;

// ---- The backend ---------------------------------------------------------------------------

// The home's checks of the client's version and of the stored token: an accepted answer changes
// nothing on screen, so no paint follows it.
bool quietPath(const QString& path)
{
    return path == QLatin1String("/generic/get-version-update") ||
           path == QLatin1String("/webservices/apis/login");
}

// Canned answers by method and path, served from a thread of its own; unknown paths answer 404
// and are named on the console, so a page that asks for something new shows here.
class LocalBackend {
public:
    LocalBackend()
    {
        m_server.set_keep_alive_max_count(1000);
        // As production servers do: a reply's head and body must not wait for the client's
        // delayed acknowledgement.
        m_server.set_tcp_nodelay(true);
        const auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            if (!quietPath(QString::fromStdString(req.path)))
                ++m_arrived;
            std::lock_guard lock(m_mutex);
            auto it = m_routes.find({req.method, req.path});
            if (it == m_routes.end()) {
                std::fprintf(stderr, "backend: no answer for %s %s\n", req.method.c_str(),
                             req.path.c_str());
                res.status = 404;
                res.set_content(R"({"message":"not found"})", "application/json");
                return;
            }
            res.status = it->second.first;
            res.set_content(it->second.second, "application/json");
        };
        m_server.Get(".*", serve);
        m_server.Post(".*", serve);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~LocalBackend()
    {
        m_server.stop();
        m_thread.join();
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void on(const std::string& method, const std::string& path, const Json& body, int status = 200)
    {
        std::lock_guard lock(m_mutex);
        m_routes[{method, path}] = {status, body.dump()};
    }
    // Requests that arrived so far, but for the quiet ones.
    int arrived() const { return m_arrived; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, std::pair<int, std::string>> m_routes;
    std::atomic<int> m_arrived{0};
};

Json dataList(Json rows)
{
    return {{"message", "ok"}, {"data", std::move(rows)}};
}
Json legacyList(Json rows)
{
    return {{"status", true}, {"response_message", "done"}, {"result", std::move(rows)}};
}

Json teacherProfile()
{
    return {{"id", "3"},
            {"name", "Meera Rao"},
            {"email", "meera@example.com"},
            {"mobile", "9876543210"},
            {"opting_classes", "JEE"},
            {"present_class", "12"},
            {"token", "tok-3"},
            {"status", "1"},
            {"paid_status", 1},
            {"user_type", 1}};
}

Json liveClass(int id, const char* topic, const char* status)
{
    return {{"id", id},
            {"roomId", "room-" + std::to_string(id)},
            {"scheduledDate", "2026-12-17"},
            {"scheduledStartTime", "09:30:00"},
            {"scheduledEndTime", "10:30:00"},
            {"mentorName", "Meera Rao"},
            {"subjectName", "PHYSICS"},
            {"classStatus", status},
            {"classType", "REGULARCLASS"},
            {"classLevel", "Level_Alpha"},
            {"LiveClassRoomDetail",
             {{"chapterName", "MECHANICS"},
              {"topicId", std::to_string(10 + id)},
              {"topicName", topic},
              {"agenda", "Inertia\r\nForce"},
              {"description", "Forces and motion"},
              {"lectureNo", id}}}};
}

// A teacher's institute: the home's panels, the courses and the Physics chapters.
void serveInstitute(LocalBackend& backend)
{
    backend.on("POST", "/webservices/apis/login_app",
               {{"status", true}, {"response_message", "ok"}, {"result", teacherProfile()}}, 201);
    backend.on("POST", "/generic/get-version-update", {{"status", true}});
    backend.on("POST", "/webservices/apis/login", {{"status", true}}, 201);

    Json today = Json::array();
    const char* topics[] = {"Newton's laws", "Friction", "Work and energy", "Momentum"};
    for (int i = 0; i < 4; ++i)
        today.push_back(liveClass(i + 1, topics[i], "SCHEDULED"));
    backend.on("GET", "/schedule-live-class/get-all",
               {{"data",
                 {{"Ongoing", Json::array()},
                  {"Today", today},
                  {"Week", Json::array()},
                  {"Completed", Json::array()}}}});

    Json lectures = Json::array();
    for (int i = 1; i <= 12; ++i)
        lectures.push_back({{"id", 100 + i},
                            {"roomId", "room-" + std::to_string(100 + i)},
                            {"scheduledDate", "2026-12-10T00:00:00.000Z"},
                            {"classLevel", "Level_Alpha"},
                            {"classStatus", "FINISHED"},
                            {"LiveClassRoomDetail",
                             {{"topicName", "Kinematics part " + std::to_string(i)},
                              {"description", "Motion in a line"},
                              {"lectureNo", i}}}});
    for (const char* path : {"/lecture/get-all-lecture/REGULARCLASS/Level_Alpha",
                             "/lecture/get-all-lecture/REGULARCLASS/Summit_Select",
                             "/lecture/get-all-lecture/REGULARCLASS/Pioneer_Programme",
                             "/lecture/get-all-lecture/CRASHCOURSE/ALL"})
        backend.on("GET", path, dataList(lectures));

    Json solo = Json::array();
    for (int i = 1; i <= 6; ++i)
        solo.push_back({{"id", i},
                        {"lectureNo", i},
                        {"topic", "Optics " + std::to_string(i)},
                        {"description", "Solo class " + std::to_string(i)},
                        {"mentorName", "Meera Rao"}});
    backend.on("GET", "/solo-lecture/get-all-soloclassrooms", dataList(solo));
    backend.on("GET", "/solo-lecture/latest-room", dataList(solo));

    Json completed = Json::array();
    Json assignments = Json::array();
    for (int i = 1; i <= 4; ++i) {
        completed.push_back({{"LiveClassRoomDetail",
                              {{"id", i},
                               {"topicId", std::to_string(20 + i)},
                               {"topicName", "Completed topic " + std::to_string(i)},
                               {"description", "Forces and motion"},
                               {"lectureNo", i}}}});
        assignments.push_back({{"id", i},
                               {"subjectId", "1"},
                               {"subjectName", "PHYSICS"},
                               {"createdAt", "2026-12-01T10:15:00.000Z"},
                               {"updatedAt", "2026-12-01T10:15:00.000Z"},
                               {"topicId", std::to_string(20 + i)},
                               {"topicName", "Assignment topic " + std::to_string(i)},
                               {"instructorName", "Meera Rao"},
                               {"description", "Ten problems"}});
    }
    backend.on("GET", "/generic/latest-completed-live-classroom", dataList(completed));
    backend.on("GET", "/assignment/latest-assignment", dataList(assignments));

    backend.on("POST", "/webservices/apis/chapters",
               legacyList(Json::array({{{"id", "1"}, {"name", "mechanics"}},
                                       {{"id", "2"}, {"name", "optics"}},
                                       {{"id", "3"}, {"name", "electrostatics"}},
                                       {{"id", "4"}, {"name", "thermodynamics"}},
                                       {{"id", "5"}, {"name", "modern physics"}}})),
               201);
    Json chapterTopics = Json::array();
    const char* names[] = {"KINEMATICS",  "LAWS OF MOTION", "WORK POWER ENERGY", "ROTATION",
                           "GRAVITATION", "ELASTICITY",     "FLUID MECHANICS",   "OSCILLATIONS"};
    for (int i = 0; i < 8; ++i)
        chapterTopics.push_back({{"id", std::to_string(30 + i)}, {"name", names[i]}});
    backend.on("POST", "/webservices/apis/topics/", legacyList(chapterTopics), 201);
}

// ---- The host layers -----------------------------------------------------------------------

// The credential store in memory: the host's own may ask the user to unlock it.
class MemorySecretStore : public SecretStore {
public:
    QCoro::Task<SecretResult> read(QString key) override
    {
        auto it = m_secrets.find(key);
        if (it == m_secrets.end())
            co_return SecretResult{SecretResult::Status::NotFound, {}, {}};
        co_return SecretResult{SecretResult::Status::Ok, it->second, {}};
    }
    QCoro::Task<SecretResult> write(QString key, QString secret) override
    {
        m_secrets[key] = std::move(secret);
        co_return SecretResult{};
    }
    QCoro::Task<SecretResult> remove(QString key) override
    {
        m_secrets.erase(key);
        co_return SecretResult{};
    }

private:
    std::map<QString, QString> m_secrets;
};

// ---- What a user sees and does -------------------------------------------------------------

QString shownText(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        return l->text();
    if (auto* e = qobject_cast<const ElidedLabel*>(w))
        return e->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->placeholderText();
    return w->accessibleName();
}

// A widget under `root` that shows `text` and lies inside the window (or anywhere, scrolled
// out of view too), controls first.
QWidget* shownWidget(QWidget* root, const QString& text, bool inView = true)
{
    QWidget* window = root->window();
    const QRect inside = window->rect();
    QWidget* found = nullptr;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || shownText(w) != text)
            continue;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        if (inView && !inside.intersects(at))
            continue;
        if (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w))
            return w;
        if (!found)
            found = w;
    }
    return found;
}

// The left button pressed and released on whatever lies at the widget's middle.
bool clickOn(QWidget* target)
{
    if (!target)
        return false;
    QWidget* window = target->window();
    const QPoint at = target->mapTo(window, target->rect().center());
    QWidget* top = window->childAt(at);
    if (!top)
        top = window;
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(window, at));
    return true;
}

// The "View Details" of the card that shows `title`.
QWidget* detailsOf(QWidget* root, const QString& title)
{
    for (QWidget* at = shownWidget(root, title); at; at = at->parentWidget())
        if (QWidget* b = shownWidget(at, QStringLiteral("View Details")))
            return b;
    return nullptr;
}

void settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// ---- The measure ---------------------------------------------------------------------------

// Times a move from its click to the end of the first paint of the window at which every answer
// the move asked for has been read and the page shows `shown`.
class MoveClock : public QObject {
public:
    MoveClock(QWidget* window, std::shared_ptr<QNetworkAccessManager> client,
              const LocalBackend& backend)
        : m_window(window)
        , m_backend(backend)
    {
        QObject::connect(client.get(), &QNetworkAccessManager::finished, this,
                         [this](QNetworkReply* reply) {
                             if (!quietPath(reply->url().path()))
                                 ++m_finished;
                         });
        qApp->installEventFilter(this);
    }
    ~MoveClock() override { qApp->removeEventFilter(this); }

    // Runs the move and returns its time in seconds, or a negative value when it never ended.
    // `answers`: how many requests the move makes; unknown (negative), it is learnt: the move
    // is done once no request has come for a while, and the count is stored for the next runs.
    double time(const std::function<void()>& click, const QString& shown, int& answers)
    {
        m_shown = shown;
        m_answersNeeded = answers;
        m_finishedAtClick = m_finished;
        const int arrivedAtClick = m_backend.arrived();
        m_doneNs = -1;
        m_clock.start();
        m_armed = true;
        click();
        if (answers < 0) {
            // Learning: let the page ask for everything, then count.
            qint64 quietSince = m_clock.elapsed();
            int seen = -1;
            while (m_clock.elapsed() < kMoveCapMs) {
                QApplication::processEvents(QEventLoop::AllEvents, 10);
                const int now = m_backend.arrived() - arrivedAtClick;
                if (now != seen || m_finished - m_finishedAtClick < now) {
                    seen = now;
                    quietSince = m_clock.elapsed();
                } else if (m_clock.elapsed() - quietSince > 500 && ready()) {
                    break;
                }
            }
            m_armed = false;
            answers = seen;
            settle();
            if (!ready())
                std::fprintf(stderr, "%d requests, %d answers read, and no \"%s\" shown\n", seen,
                             m_finished - m_finishedAtClick, qPrintable(m_shown));
            return ready() ? 0 : -1;
        }
        while (m_doneNs < 0 && m_clock.elapsed() < kMoveCapMs)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        // Then the frames that follow it (the home's chart draws its ring in), to the last one:
        // the window has drawn nothing for kQuietMs.
        m_lastFrameNs = m_doneNs;
        while (m_doneNs >= 0 && m_clock.elapsed() < kMoveCapMs &&
               m_clock.nsecsElapsed() - m_lastFrameNs < kQuietMs * 1000000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        m_armed = false;
        const double seconds = static_cast<double>(m_doneNs) / 1e9;
        settle();
        return m_doneNs < 0 ? -1 : seconds;
    }
    // The last move's time from its click to the end of its last frame, in seconds.
    double lastFrameSeconds() const { return static_cast<double>(m_lastFrameNs) / 1e9; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's paint: the whole frame is drawn while it is handled.
        if (!m_armed || event->type() != QEvent::UpdateRequest || watched != m_window ||
            m_answersNeeded < 0)
            return false;
        if (m_doneNs >= 0) {
            static_cast<QObject*>(m_window)->event(event);
            m_lastFrameNs = m_clock.nsecsElapsed();
            return true;
        }
        if (m_finished - m_finishedAtClick < m_answersNeeded || !ready())
            return false;
        static_cast<QObject*>(m_window)->event(event);
        m_doneNs = m_clock.nsecsElapsed();
        return true;
    }

private:
    bool ready() const
    {
        return m_shown.isEmpty() || shownWidget(m_window, m_shown, false) != nullptr;
    }

    QWidget* m_window;
    const LocalBackend& m_backend;
    QElapsedTimer m_clock;
    QString m_shown;
    int m_finished = 0;
    int m_finishedAtClick = 0;
    int m_answersNeeded = -1;
    qint64 m_doneNs = -1;
    qint64 m_lastFrameNs = -1;
    bool m_armed = false;
};

// ---- The client ----------------------------------------------------------------------------

// The client's window as main makes it, over the local backend, with no user signed in.
class Client {
public:
    static Client& get()
    {
        if (!instance())
            instance().reset(new Client);
        return *instance();
    }
    // Before the application goes: the window and its pages need it.
    static void release() { instance().reset(); }
    ~Client()
    {
        // Pages go before the backend and the layers they use.
        m_clock.reset();
        navigator()->pushAndRemoveUntil(new QWidget);
        settle();
    }

    QWidget* window() { return &m_window; }
    Navigator* navigator() const { return m_app->navigator(); }
    MoveClock& clock() { return *m_clock; }
    LocalBackend& backend() { return m_backend; }

    bool at(const QString& text) { return shownWidget(&m_window, text, false) != nullptr; }
    // The window in front with the keyboard, as after the anchor's window went.
    bool front()
    {
        if (QApplication::activeWindow() == &m_window)
            return true;
        m_window.activateWindow();
        QApplication::setActiveWindow(&m_window);
        return QTest::qWaitForWindowActive(&m_window);
    }
    bool waitFor(const QString& text)
    {
        QElapsedTimer t;
        t.start();
        while (!at(text) && t.elapsed() < kMoveCapMs)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
        if (!at(text))
            std::fprintf(stderr, "the window never showed \"%s\"\n", qPrintable(text));
        return at(text);
    }

    // The sign-in form with the teacher's e-mail and password typed in.
    bool fillSignIn()
    {
        if (!front())
            return false;
        if (!at(QStringLiteral("Login"))) {
            m_store->dispatch(signOut(navigator()->topContent()));
            if (!waitFor(QStringLiteral("Login")))
                return false;
        }
        for (const auto& [field, text] :
             {std::pair{QStringLiteral("Email"), QStringLiteral("meera@example.com")},
              std::pair{QStringLiteral("Password"), QStringLiteral("s3cret")}}) {
            if (!clickOn(shownWidget(&m_window, field)) || !QApplication::focusWidget()) {
                std::fprintf(stderr, "no field \"%s\" to type into\n", qPrintable(field));
                return false;
            }
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        settle();
        return true;
    }
    // Signed in, at the home page.
    bool atHome()
    {
        if (!front())
            return false;
        // The bar's destinations show only to a signed-in user.
        if (at(QStringLiteral("Courses"))) {
            if (!clickOn(shownWidget(&m_window, QStringLiteral("Home"))))
                return false;
            return waitFor(kHomeShows);
        }
        if (!fillSignIn() || !clickOn(shownWidget(&m_window, QStringLiteral("Login"))))
            return false;
        return waitFor(kHomeShows);
    }
    // At "Courses" with the Physics course's chapters shown.
    bool atPhysicsChapters()
    {
        // The bar opens the course of its card: Physics.
        return atHome() && clickOn(shownWidget(&m_window, QStringLiteral("Courses"))) &&
               waitFor(kCoursesShows);
    }

    // What each page shows once its answers are in.
    const QString kHomeShows = QStringLiteral("Completed topic 4");
    const QString kCoursesShows = QStringLiteral("Modern physics");
    const QString kTopicsShows = QStringLiteral("Fluid mechanics");

private:
    static std::unique_ptr<Client>& instance()
    {
        static std::unique_ptr<Client> client;
        return client;
    }

    Client()
    {
        setPlatform<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
        setPlatform<SecretStore>(std::make_unique<MemorySecretStore>());
        serveInstitute(m_backend);
        BuildSettings settings = BuildSettings::current();
        settings.apiBaseUrl = m_backend.baseUrl() + QStringLiteral("/");
        settings.legacyBaseUrl = m_backend.baseUrl();
        settings.videoBaseUrl = m_backend.baseUrl();
        settings.legacySecretKey = QStringLiteral("k3y");
        BuildSettings::setCurrent(settings);

        m_store = createAppStore();
        m_app = new MyApp(m_store);
        m_window.setCentralWidget(new StoreProvider<AppState>(m_store, m_app));
        m_window.resize(1280, 800);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        if (!QTest::qWaitForWindowActive(&m_window))
            std::fprintf(stderr, "the window never became active\n");
        settle();
        m_clock = std::make_unique<MoveClock>(&m_window, sharedHttpClient(), m_backend);
    }

    LocalBackend m_backend;
    std::shared_ptr<AppStore> m_store;
    QMainWindow m_window;
    MyApp* m_app = nullptr;
    std::unique_ptr<MoveClock> m_clock;
};

// One move per iteration: `prepare` brings the window where the move starts (not timed), `click`
// makes it; the first run, not timed either, counts the requests the move makes.
void measureMove(benchmark::State& state, const std::function<bool()>& prepare,
                 const std::function<void()>& click, const QString& shown)
{
    Client& client = Client::get();
    int answers = -1;
    if (!prepare()) {
        state.SkipWithError("the window never reached the move's start");
        return;
    }
    if (client.clock().time(click, shown, answers) < 0) {
        state.SkipWithError("the move never reached its page");
        return;
    }
    double lastFrames = 0;
    for (auto _ : state) {
        if (!prepare()) {
            state.SkipWithError("the window never reached the move's start");
            return;
        }
        const double seconds = client.clock().time(click, shown, answers);
        if (seconds < 0) {
            state.SkipWithError("the move never reached its page");
            return;
        }
        state.SetIterationTime(seconds);
        lastFrames += client.clock().lastFrameSeconds() * 1000.0;
    }
    state.counters["requests"] = answers;
    state.counters["last_frame_ms"] =
        benchmark::Counter(lastFrames, benchmark::Counter::kAvgIterations);
}

void BM_SignInToHome(benchmark::State& state)
{
    Client& c = Client::get();
    measureMove(
        state, [&c] { return c.fillSignIn(); },
        [&c] { clickOn(shownWidget(c.window(), QStringLiteral("Login"))); }, c.kHomeShows);
}
BENCHMARK(BM_SignInToHome)
    ->Name("move_sign_in_to_home/client")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_HomeToCourses(benchmark::State& state)
{
    Client& c = Client::get();
    measureMove(
        state, [&c] { return c.atHome(); },
        [&c] { clickOn(shownWidget(c.window(), QStringLiteral("Courses"))); }, c.kCoursesShows);
}
BENCHMARK(BM_HomeToCourses)
    ->Name("move_home_to_courses/client")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_CoursesToHome(benchmark::State& state)
{
    Client& c = Client::get();
    measureMove(
        state,
        [&c] {
            return c.atHome() && clickOn(shownWidget(c.window(), QStringLiteral("Courses"))) &&
                   c.waitFor(c.kCoursesShows);
        },
        [&c] { clickOn(shownWidget(c.window(), QStringLiteral("Home"))); }, c.kHomeShows);
}
BENCHMARK(BM_CoursesToHome)
    ->Name("move_courses_to_home/client")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_ChapterToTopics(benchmark::State& state)
{
    Client& c = Client::get();
    measureMove(
        state, [&c] { return c.atPhysicsChapters(); },
        [&c] { clickOn(detailsOf(c.window(), QStringLiteral("Mechanics"))); }, c.kTopicsShows);
}
BENCHMARK(BM_ChapterToTopics)
    ->Name("move_chapter_to_topics/client")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// ---- The anchor ----------------------------------------------------------------------------

// A window of plain widgets: a button that puts a new page with a list in place of the first,
// filled from one request to the same server.
void BM_PlainMove(benchmark::State& state)
{
    // The same backend, already warm.
    LocalBackend& backend = Client::get().backend();
    QMainWindow window;
    auto* stack = new QStackedWidget;
    window.setCentralWidget(stack);
    window.resize(1280, 800);
    auto* first = new QPushButton(QStringLiteral("Next"));
    stack->addWidget(first);
    window.show();
    auto client = std::make_shared<QNetworkAccessManager>();
    MoveClock clock(&window, client, backend);
    QUrl address(backend.baseUrl() +
                 QStringLiteral("/lecture/get-all-lecture/REGULARCLASS/Level_Alpha"));
    QObject::connect(first, &QPushButton::clicked, stack, [&] {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(new QLabel(QStringLiteral("Lectures")));
        auto* list = new QListWidget;
        column->addWidget(list);
        stack->addWidget(page);
        stack->setCurrentWidget(page);
        QNetworkReply* reply = client->get(QNetworkRequest(address));
        QObject::connect(reply, &QNetworkReply::finished, list, [reply, list] {
            const QJsonArray rows =
                QJsonDocument::fromJson(reply->readAll()).object().value("data").toArray();
            for (const QJsonValue& row : rows)
                list->addItem(row.toObject()
                                  .value("LiveClassRoomDetail")
                                  .toObject()
                                  .value("topicName")
                                  .toString());
            reply->deleteLater();
        });
    });
    const auto prepare = [&] {
        while (stack->count() > 1) {
            QWidget* page = stack->widget(1);
            stack->removeWidget(page);
            delete page;
        }
        settle(2);
        return true;
    };
    int answers = -1;
    const QString shown = QStringLiteral("Lectures");
    prepare();
    if (clock.time([&] { clickOn(first); }, shown, answers) < 0) {
        state.SkipWithError("the plain move never ended");
        return;
    }
    double lastFrames = 0;
    for (auto _ : state) {
        prepare();
        const double seconds = clock.time([&] { clickOn(first); }, shown, answers);
        if (seconds < 0) {
            state.SkipWithError("the plain move never ended");
            return;
        }
        state.SetIterationTime(seconds);
        lastFrames += clock.lastFrameSeconds() * 1000.0;
    }
    state.counters["last_frame_ms"] =
        benchmark::Counter(lastFrames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainMove)
    ->Name("move_plain/qt")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The goal holds offscreen, where the client's own work shows; on X the figures tell what the
// window's composition adds.
void addFigures()
{
    const bool onX = qgetenv("QT_QPA_PLATFORM").startsWith("xcb");
    const auto row = [onX](const char* move, const char* benchmark) {
        const std::string where = onX ? " (X)" : " (offscreen)";
        bench::figure({std::string("move: ") + move + ", answers painted" + where,
                       {benchmark, ""},
                       {"move_plain/qt", ""},
                       "ms",
                       onX ? "-" : "<= 100 ms",
                       onX ? nullptr : bench::atMost(100)});
        // The home's chart draws its ring in over 150 ms after that.
        bench::figure({std::string("move: ") + move + ", last frame" + where,
                       {benchmark, "last_frame_ms"},
                       {"move_plain/qt", "last_frame_ms"},
                       "ms",
                       "-",
                       nullptr});
    };
    row("sign-in to home", "move_sign_in_to_home/client");
    row("home to Courses", "move_home_to_courses/client");
    row("Courses to home", "move_courses_to_home/client");
    row("chapter to its topics", "move_chapter_to_topics/client");
}

} // namespace

int main(int argc, char** argv)
{
    // The stored settings and profile go into a folder of the run's own.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    ulvo::bench::quietOffscreenNotes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    style::installApplicationStyle(app);
    addFigures();
    const int status = bench::runAll(argc, argv);
    Client::release();
    return status;
}
