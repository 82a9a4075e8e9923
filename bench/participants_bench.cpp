// A crowded class: the class screen open with the teacher's participant list expanded while
// peers join at 1,000 a second, each join read from its socket frame and dispatched into the
// root store as the live-class socket does it. Measured: the longest stall of the event loop
// (the longest gap between two ticks of a 1 ms timer, so a stall that would leave a ping
// unanswered shows) and the heap the joins add above the empty class. Beside the same joins
// into a store that no screen shows. Once with the class screen alone in a window, and in the
// client's window as a user gets there: the class preview pushed as a class card's tap pushes
// it, and the class screen above it as the join's answer pushes it, so the preview with its
// joined-peer panel lies under the class screen for the whole flood; beside the same window
// with the class screen pushed on its own (what the preview under it adds).
#include "bench_pairs.h"
#include "quiet_offscreen.h"

#include "app/my_app.h"
#include "base/build_settings.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/live_class_desktop_screen.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "pages/common/livestream/peer_list_widget.h"
#include "redux/AppState.h"
#include "socket/mainsocket.h"
#include "socket/redux/peers_widget_redux.h"
#include "socket/socketio/packet.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ulvo;

constexpr int kJoinsPerSecond = 1000;
// No run lasts longer than this, however slow the client is: the figures then show it.
constexpr qint64 kRunCapMs = 180000;

double heapMiB()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

std::string joinFrame(int i)
{
    const std::string n = std::to_string(i);
    return R"(2["new_peer_joined",{"peer":{"id":"p)" + n + R"(","email":"s)" + n +
           R"(@example.com","name":"Student )" + n + R"(","socketId":"sock)" + n +
           R"(","isAudioBlocked":false,"isAudioEnabled":false,"isScreenShareBlocked":false,)"
           R"("isScreenSharingEnabled":false,"isTeacher":false,"isVideoBlocked":false,)"
           R"("isVideoEnabled":false}}])";
}

// What the live-class socket does for each "new_peer_joined".
void join(AppStore& store, socketio::PacketDecoder& decoder, const std::string& frame)
{
    auto decoded = decoder.addText(frame);
    const json::Value& payload = decoded.packet->data[1];
    auto peer = std::make_shared<const PeersDataModel>(
        json::reqRecord<PeersDataModel>(payload, "peer", PeersDataModel::fromJson));
    store.dispatch(addJoinedPeer<AppState>(std::move(peer)));
}

// A signed-in teacher in a joined class, alone in it.
std::shared_ptr<AppStore> classStore()
{
    auto store = createAppStore();
    LoginResponseModelResult user;
    user.id = QStringLiteral("u1");
    user.name = QStringLiteral("Asha Teacher");
    user.token = QStringLiteral("token");
    user.user_type = 1;
    store->dispatch(userdata::UpdateUserData{user});
    LecturesDetailResponseModelData record;
    record.roomId = QStringLiteral("room-1");
    record.scheduledStartTime = QStringLiteral("09:30:00");
    record.scheduledEndTime = QStringLiteral("14:45:00");
    record.liveClassRoomDetail.topicName = QStringLiteral("Newton's laws");
    store->dispatch(previewdata::UpdatePreviewData{record});
    PeersDataModel self;
    self.id = user.id;
    self.name = user.name;
    self.socketId = QStringLiteral("sock-self");
    self.isTeacher = true;
    store->dispatch(addJoinedPeer<AppState>(std::make_shared<const PeersDataModel>(self)));
    return store;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The CPU time this thread used: a gap in it between two ticks is work the loop did, not time
// the machine gave to other processes.
qint64 threadCpuNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Outcome {
    double stallMs = 0;
    double busyMs = 0;
    double threadCpuMs = 0; // all the UI thread's CPU time over the flood
    double heapMiB = 0;
    bool finished = false;
};

enum class Shown {
    Nothing,                // the store alone
    ClassScreen,            // the class screen alone in a window
    ClassScreenInWindow,    // the client's window with the class screen pushed on its own
    ClassScreenOverPreview, // the client's window: the preview, the class screen above it
};

// The client's window with the class screen on top: above the class preview, pushed as a
// card's tap pushes it, as the join's answer pushes it above the preview's detail column; or
// (`overPreview` false) pushed on its own.
LiveClassDesktopScreen* openInWindow(QWidget* window, const std::shared_ptr<AppStore>& store,
                                     bool overPreview)
{
    auto* app = new MyApp(store);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new StoreProvider<AppState>(store, app));
    window->show();
    runFor(300);
    if (overPreview) {
        auto* preview = new LiveClassPreviewScreen(QStringLiteral("room-1"));
        pushWithoutAnimation(app->navigator(), preview);
        runFor(300);
        emit LiveClassNotices::instance().joined(preview->detailColumn());
    } else {
        pushWithoutAnimation(app->navigator(), new LiveClassDesktopScreen);
    }
    runFor(300);
    QWidget* top = app->navigator()->routes().back().widget;
    return top ? top->findChild<LiveClassDesktopScreen*>() : nullptr;
}

// Delivers `count` joins at 1,000 a second into the store, with what `shown` says on screen.
Outcome deliverJoins(int count, Shown shown)
{
    std::vector<std::string> frames;
    frames.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        frames.push_back(joinFrame(i));
    auto store = classStore();
    auto window = std::make_unique<QWidget>();
    window->resize(1280, 800);
    LiveClassDesktopScreen* screen = nullptr;
    if (shown == Shown::ClassScreenInWindow || shown == Shown::ClassScreenOverPreview) {
        screen = openInWindow(window.get(), store, shown == Shown::ClassScreenOverPreview);
        if (!screen)
            return {};
    } else {
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        if (shown == Shown::ClassScreen) {
            screen = new LiveClassDesktopScreen;
            column->addWidget(new StoreProvider<AppState>(store, screen));
        }
        window->show();
        runFor(300);
    }
    if (screen) {
        screen->sidebar()->toggleSidebar();
        runFor(300);
    }

    Outcome out;
    socketio::PacketDecoder decoder(1 << 20);
    const double before = heapMiB();
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(1);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        // Every join that is due by now: after a stall they come in a burst, as frames queued
        // in the socket would.
        const auto due = std::min<qint64>(count, clock.elapsed() * kJoinsPerSecond / 1000 + 1);
        for (; sent < due; ++sent)
            join(*store, decoder, frames[static_cast<std::size_t>(sent)]);
    });
    qint64 lastTick = 0;
    qint64 longest = 0;
    qint64 lastCpu = 0;
    qint64 longestBusy = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
        const qint64 cpu = threadCpuNs();
        longestBusy = std::max(longestBusy, cpu - lastCpu);
        lastCpu = cpu;
    });
    QEventLoop loop;
    QTimer done;
    done.setInterval(5);
    qint64 finishedAt = -1;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (sent == count && finishedAt < 0)
            finishedAt = clock.elapsed();
        // The last batches shown and painted too.
        if ((finishedAt >= 0 && clock.elapsed() - finishedAt > 200) || clock.elapsed() > kRunCapMs)
            loop.quit();
    });
    lastTick = clock.nsecsElapsed();
    lastCpu = threadCpuNs();
    const qint64 cpuBefore = lastCpu;
    feeder.start();
    heartbeat.start();
    done.start();
    loop.exec();
    feeder.stop();
    heartbeat.stop();
    out.stallMs = static_cast<double>(longest) / 1e6;
    out.busyMs = static_cast<double>(longestBusy) / 1e6;
    out.threadCpuMs = static_cast<double>(threadCpuNs() - cpuBefore) / 1e6;
    out.heapMiB = heapMiB() - before;
    out.finished = sent == count;

    window.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

void measure(benchmark::State& state, Shown shown)
{
    Outcome total;
    for (auto _ : state) {
        const Outcome o = deliverJoins(static_cast<int>(state.range(0)), shown);
        if (!o.finished) {
            state.SkipWithError("the joins did not all arrive within the time cap");
            break;
        }
        total.stallMs = std::max(total.stallMs, o.stallMs);
        total.busyMs = std::max(total.busyMs, o.busyMs);
        total.heapMiB += o.heapMiB;
        total.threadCpuMs += o.threadCpuMs;
    }
    state.counters["stall_ms"] = total.stallMs;
    // The same stall in this thread's CPU time: what the figure is on a machine that others load.
    state.counters["stall_cpu_ms"] = total.busyMs;
    state.counters["heap_MiB"] =
        benchmark::Counter(total.heapMiB, benchmark::Counter::kAvgIterations);
    state.counters["ui_cpu_ms"] =
        benchmark::Counter(total.threadCpuMs, benchmark::Counter::kAvgIterations);
}

void BM_ClassScreenJoins(benchmark::State& state)
{
    measure(state, Shown::ClassScreen);
}
BENCHMARK(BM_ClassScreenJoins)
    ->Name("joins_at_1000_per_s/class_screen")
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_StoreJoins(benchmark::State& state)
{
    measure(state, Shown::Nothing);
}
BENCHMARK(BM_StoreJoins)
    ->Name("joins_at_1000_per_s/store_only")
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_InWindowJoins(benchmark::State& state)
{
    measure(state, Shown::ClassScreenInWindow);
}
BENCHMARK(BM_InWindowJoins)
    ->Name("joins_at_1000_per_s/class_screen_in_window")
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_OverPreviewJoins(benchmark::State& state)
{
    measure(state, Shown::ClassScreenOverPreview);
}
BENCHMARK(BM_OverPreviewJoins)
    ->Name("joins_at_1000_per_s/class_screen_over_preview")
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kFigures =
    bench::figure({"10000 joins at 1000/s, longest stall",
                   {"joins_at_1000_per_s/class_screen", "stall_ms"},
                   {"joins_at_1000_per_s/store_only", "stall_ms"},
                   "ms",
                   "< 50 ms",
                   [](double client, double) { return client < 50; }}) &&
    bench::figure({"10000 joins at 1000/s, longest stall in CPU time",
                   {"joins_at_1000_per_s/class_screen", "stall_cpu_ms"},
                   {"joins_at_1000_per_s/store_only", "stall_cpu_ms"},
                   "ms",
                   "< 50 ms",
                   [](double client, double) { return client < 50; }}) &&
    bench::figure({"10000 joins, preview under, stall",
                   {"joins_at_1000_per_s/class_screen_over_preview", "stall_ms"},
                   {"joins_at_1000_per_s/store_only", "stall_ms"},
                   "ms",
                   "< 50 ms",
                   [](double client, double) { return client < 50; }}) &&
    bench::figure({"10000 joins, preview under, CPU stall",
                   {"joins_at_1000_per_s/class_screen_over_preview", "stall_cpu_ms"},
                   {"joins_at_1000_per_s/store_only", "stall_cpu_ms"},
                   "ms",
                   "< 50 ms",
                   [](double client, double) { return client < 50; }}) &&
    // What the preview under the class screen adds to the flood's work: nothing, ideally.
    bench::figure({"10000 joins, preview under, UI CPU",
                   {"joins_at_1000_per_s/class_screen_over_preview", "ui_cpu_ms"},
                   {"joins_at_1000_per_s/class_screen_in_window", "ui_cpu_ms"},
                   "ms",
                   "<= 1.25x without the preview",
                   [](double client, double anchor) { return client <= 1.25 * anchor; }}) &&
    bench::figure({"10000 joins at 1000/s, memory",
                   {"joins_at_1000_per_s/class_screen", "heap_MiB"},
                   {"joins_at_1000_per_s/store_only", "heap_MiB"},
                   "MiB",
                   "< 60 MiB above the empty class",
                   [](double client, double) { return client < 60; }});

} // namespace

int main(int argc, char** argv)
{
    // The client's window reads and writes its settings: in a home of its own, never the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QByteArray h = home.path().toLocal8Bit();
    qputenv("HOME", h);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, h + "/" + name);
    ulvo::bench::quietOffscreenNotes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    style::installApplicationStyle(app);
    // Nothing leaves the machine: the video service's address is a closed local port.
    BuildSettings settings = BuildSettings::current();
    settings.apiBaseUrl = settings.legacyBaseUrl = settings.videoBaseUrl =
        QStringLiteral("http://127.0.0.1:9");
    BuildSettings::setCurrent(settings);
    // Each run takes ten seconds of joins: three repetitions.
    return ulvo::bench::runAll(argc, argv, 3);
}
