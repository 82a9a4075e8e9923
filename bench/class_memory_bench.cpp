// Memory that a class leaves behind: in the client's window, against the test's live-class server
// (tests/peers/server.js, a real socket.io 4 server, which also serves the class record and the
// playback page), a student opens a class's preview from the home page, joins it, lets its
// playback page load in the web view (where the web engine runs; the page draws a picture and
// says so once its first frame is on screen) and leaves it once it is drawn, 50 times. Then
// the navigation bar moves between Calendar and Home 1,000 times. Measured: the main process's
// resident memory after each leave and each move (deleted widgets gone, freed heap given back),
// as growth per join after the fifth and per move (least-squares slopes). Anchors: the memory one
// open class holds, and a bare page pushed and popped on the same navigator.
#include "bench_pairs.h"
#include "live_class_client.h"

#include "app/my_app.h"
#include "app/navbar.h"
#include "base/build_settings.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/action_button_widget.h"
#include "pages/common/livestream/leave_or_end_class_popup.h"
#include "pages/common/livestream/live_class_desktop_screen.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/wake_lock.h"
#include "redux/AppState.h"
#include "socket/mainsocket.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ulvo;
using bench::settle;
using bench::waitUntil;
using json::Json;

constexpr int kJoins = 50;
constexpr int kSkippedJoins = 5; // the first ones fill caches, pools and the web engine
constexpr int kMoves = 1000;
const std::string kRecordPath = "/schedule-live-class/get-details/room-1";
const std::string kPlaybackPath = "/api/v1/ulvo/assets/tp-1/access_tokens/";
const std::string kPagePath = "/play/1";
const std::string kDrawnPath = "/play/drawn";
// A playback page that draws, and asks for kDrawnPath once its first frame is on screen (the
// second animation frame comes after the first was drawn).
const char* const kPlaybackPage = R"(<!doctype html>
<html><body style="margin:0;background:#12355b">
<canvas id="c" width="640" height="360"></canvas>
<script>
const g = document.getElementById("c").getContext("2d");
g.fillStyle = "#f2c14e";
g.fillRect(40, 40, 560, 280);
g.fillStyle = "#12355b";
g.font = "48px sans-serif";
g.fillText("Live class", 200, 200);
requestAnimationFrame(() => requestAnimationFrame(() => fetch("/play/drawn", {cache: "no-store"})));
</script>
</body></html>
)";

// Resident memory of this process in KiB, once freed heap has gone back to the system.
double residentKiB()
{
    ::malloc_trim(0);
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

double heapKiB()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// Least-squares slope of the samples against their index.
double slope(const std::vector<double>& ys)
{
    const auto n = static_cast<double>(ys.size());
    if (ys.size() < 2)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const auto x = static_cast<double>(i);
        sx += x;
        sy += ys[i];
        sxx += x * x;
        sxy += x * ys[i];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The class's server, counting the leaves it sees and the loads of the playback page.
class Server : public bench::ClassServer {
public:
    int disconnects() const { return m_disconnects; }
    int pageLoads() const { return m_pageLoads; }
    int pagesDrawn() const { return m_pagesDrawn; }

protected:
    void line(const Json& l) override
    {
        if (l.contains("disconnect"))
            ++m_disconnects;
        if (l.value("path", "") == kPagePath)
            ++m_pageLoads;
        if (l.value("path", "") == kDrawnPath)
            ++m_pagesDrawn;
    }

private:
    int m_disconnects = 0;
    int m_pageLoads = 0;
    int m_pagesDrawn = 0;
};

// The class with its recording, which the class screen plays in the web view.
Json classRecord()
{
    Json record = bench::classRecord();
    record["data"]["LiveClassRoomRecordings"] = Json::array({Json{{"tpStreamId", "tp-1"}}});
    return record;
}

// The signed-in student's window as the client shows it, with the live-class server and the
// backend at the test server.
struct Client : bench::StudentWindow {
    explicit Client(Server& server)
        : StudentWindow(server.url(),
                        [](BuildSettings& settings) {
                            settings.videoOrgCode = QStringLiteral("ulvo");
                            settings.videoAccessToken = QString(64, QLatin1Char('a'));
                        })
        , server(server)
    {
        signIn();
    }

    template <typename T> T* onTop() const
    {
        QWidget* page = navigator()->currentPage();
        return page ? page->findChild<T*>() : nullptr;
    }

    int routesHolding(const char* name) const
    {
        int n = 0;
        for (const auto& r : navigator()->routes())
            if (r.widget && (r.widget->objectName() == QLatin1String(name) ||
                             r.widget->findChild<QWidget*>(QLatin1String(name))))
                ++n;
        return n;
    }

    // A card's tap, "Join class", the playback page drawn, "Leave" and "Yes": true once home is
    // back.
    bool joinAndLeave(bool waitForPage)
    {
        const int drawn = server.pagesDrawn();
        const int disconnects = server.disconnects();
        LiveClassPreviewScreen* preview = openPreview();
        if (!preview)
            return false;
        preview->detailColumn()->joinButton()->click();
        if (!waitUntil([&] { return onTop<ActionButtonWidget>() != nullptr; }))
            return false;
        if (waitForPage)
            waitUntil([&] { return server.pagesDrawn() > drawn; });
        settle(50);
        onTop<ActionButtonWidget>()->leaveOrEndButton()->click();
        settle(20);
        auto* confirm = navigator()->findChild<LeaveOrEndClassPopup*>();
        if (!confirm)
            return false;
        confirm->yesButton()->click();
        return waitUntil([&] {
            QWidget* page = navigator()->currentPage();
            return server.disconnects() > disconnects &&
                   routesHolding("LiveClassDesktopScreen") == 0 && page &&
                   page->findChild<QWidget*>(QStringLiteral("HomeScreen"));
        });
    }

    // The wide bar's entry with that label, pressed.
    bool press(const QString& label)
    {
        QWidget* page = navigator()->currentPage();
        auto* bar = page ? page->findChild<Navbar*>() : nullptr;
        if (!bar)
            return false;
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>()) {
            if (b->text() == label) {
                b->click();
                return true;
            }
        }
        return false;
    }

    Server& server;
};

Server* server()
{
    return bench::startOnce<Server>([](Server& made) {
        return made.serve("GET", kRecordPath, 200, classRecord()) &&
               made.serve(
                   "POST", kPlaybackPath, 201,
                   Json{{"playback_url", made.url().toStdString() + kPagePath}, {"code", "c1"}}) &&
               made.run(Json{{"cmd", "http"},
                             {"method", "GET"},
                             {"path", kPagePath},
                             {"text", kPlaybackPage}}) &&
               // Rated already: no rating dialog over the home page.
               made.run(Json{
                   {"cmd", "reply"},
                   {"event", "leave_room"},
                   {"answer",
                    {{"feedBackStatus",
                      {{"success", true}, {"isFeedback", true}, {"feedBackTopicId", "12"}}}}}});
    });
}

void BM_JoinAndLeave(benchmark::State& state)
{
    Server* s = bench::serverFor(state, server());
    if (!s)
        return;
    for (auto _ : state) {
        Client client(*s);
        std::vector<double> resident;
        std::vector<double> heap;
        const int drawnBefore = s->pagesDrawn();
        const int pagesBefore = s->pageLoads();
        for (int i = 0; i < kJoins; ++i) {
            settle(50);
            // Where the web engine draws nothing, only the first joins wait for it.
            if (!client.joinAndLeave(i < 3 || s->pagesDrawn() > drawnBefore)) {
                state.SkipWithError("a join or its leave did not complete");
                return;
            }
            settle(200);
            resident.push_back(residentKiB());
            heap.push_back(heapKiB());
        }
        const std::vector<double> steady(resident.begin() + kSkippedJoins, resident.end());
        const std::vector<double> steadyHeap(heap.begin() + kSkippedJoins, heap.end());
        state.counters["rss_KiB_per_join"] = slope(steady);
        state.counters["heap_KiB_per_join"] = slope(steadyHeap);
        state.counters["rss_growth_KiB"] = steady.back() - steady.front();
        state.counters["page_loads"] = s->pageLoads() - pagesBefore;
        state.counters["pages_drawn"] = s->pagesDrawn() - drawnBefore;
        state.counters["routes_after"] = static_cast<double>(client.navigator()->routes().size());
    }
}
BENCHMARK(BM_JoinAndLeave)
    ->Name("class_memory/join_and_leave_50")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

// What one open class holds: the class screen with its web view, over the preview.
void BM_OpenClass(benchmark::State& state)
{
    Server* s = bench::serverFor(state, server());
    if (!s)
        return;
    for (auto _ : state) {
        Client client(*s);
        // Warm, as the joins above are after their fifth.
        for (int i = 0; i < kSkippedJoins; ++i)
            if (!client.joinAndLeave(true)) {
                state.SkipWithError("a join or its leave did not complete");
                return;
            }
        settle(200);
        const double before = residentKiB();
        const int updates = client.peerUpdates;
        const int drawn = s->pagesDrawn();
        auto* preview = new LiveClassPreviewScreen(QStringLiteral("room-1"));
        pushWithoutAnimation(client.navigator(), preview);
        waitUntil([&] { return client.peerUpdates > updates; });
        preview->detailColumn()->joinButton()->click();
        waitUntil([&] { return client.onTop<ActionButtonWidget>() != nullptr; });
        waitUntil([&] { return s->pagesDrawn() > drawn; });
        settle(200);
        state.counters["rss_KiB_open"] = residentKiB() - before;
        leaveRoomHandler(client.store, LeaveReason::OwnLeave);
        settle(300);
    }
}
BENCHMARK(BM_OpenClass)
    ->Name("class_memory/one_open_class")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

void BM_PageMoves(benchmark::State& state)
{
    Server* s = bench::serverFor(state, server());
    if (!s)
        return;
    for (auto _ : state) {
        Client client(*s);
        std::vector<double> resident;
        std::vector<double> heap;
        for (int i = 0; i < kMoves; ++i) {
            const QString to = i % 2 == 0 ? QStringLiteral("Calendar") : QStringLiteral("Home");
            const char* screen = i % 2 == 0 ? "CalendarScreen" : "HomeScreen";
            if (!client.press(to) || !waitUntil([&] {
                    QWidget* page = client.navigator()->currentPage();
                    return page && page->findChild<QWidget*>(QLatin1String(screen));
                })) {
                state.SkipWithError("a page move did not complete");
                return;
            }
            settle(10);
            if (i % 20 == 19) {
                resident.push_back(residentKiB());
                heap.push_back(heapKiB());
            }
        }
        // Samples every 20 moves: the slope per sample over 20.
        const std::vector<double> steady(resident.begin() + 2, resident.end());
        const std::vector<double> steadyHeap(heap.begin() + 2, heap.end());
        state.counters["rss_B_per_move"] = slope(steady) / 20.0 * 1024.0;
        state.counters["heap_B_per_move"] = slope(steadyHeap) / 20.0 * 1024.0;
    }
}
BENCHMARK(BM_PageMoves)
    ->Name("class_memory/page_moves_1000")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

// The anchor of the moves: a bare page pushed and popped on the same kind of navigator.
void BM_BarePageMoves(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        auto* nav = new Navigator;
        window.setCentralWidget(nav);
        window.resize(1280, 800);
        window.show();
        nav->push(new QWidget, Transition::None);
        settle(50);
        std::vector<double> resident;
        for (int i = 0; i < kMoves; ++i) {
            nav->pushAndRemoveUntil(new QWidget, Transition::None);
            settle(2);
            if (i % 20 == 19)
                resident.push_back(residentKiB());
        }
        const std::vector<double> steady(resident.begin() + 2, resident.end());
        state.counters["rss_B_per_move"] = slope(steady) / 20.0 * 1024.0;
    }
}
BENCHMARK(BM_BarePageMoves)
    ->Name("class_memory/bare_page_moves_1000")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

[[maybe_unused]] const bool kFigures =
    bench::figure({"class joined and left, memory per join",
                   {"class_memory/join_and_leave_50", "rss_KiB_per_join"},
                   {"class_memory/one_open_class", "rss_KiB_open"},
                   "KiB",
                   "<= 256 KiB per join after the 5th",
                   bench::atMost(256)}) &&
    bench::figure({"class joined and left, heap per join",
                   {"class_memory/join_and_leave_50", "heap_KiB_per_join"},
                   {"class_memory/one_open_class", "rss_KiB_open"},
                   "KiB",
                   "-",
                   {}}) &&
    bench::figure({"page moves (Calendar, Home), memory per move",
                   {"class_memory/page_moves_1000", "rss_B_per_move"},
                   {"class_memory/bare_page_moves_1000", "rss_B_per_move"},
                   "B",
                   "<= 1 KiB per move over 1000",
                   bench::atMost(1024)}) &&
    bench::figure({"page moves (Calendar, Home), heap per move",
                   {"class_memory/page_moves_1000", "heap_B_per_move"},
                   {"class_memory/bare_page_moves_1000", "rss_B_per_move"},
                   "B",
                   "-",
                   {}});

} // namespace

int main(int argc, char** argv)
{
    // Each run is a minute of joins and moves: one repetition.
    return ulvo::bench::runInOwnHome(argc, argv, 1, [] {
        ulvo::setPlatform<ulvo::WakeLock>(std::make_unique<ulvo::DesktopWakeLock>());
    });
}
