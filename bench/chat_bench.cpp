// Typing into the chat while the class floods it: in the client's window, against the test's
// live-class server (tests/peers/server.js, a real socket.io 4 server), a student joins a class
// from its preview, clicks into the chat's field and types a key every 25 ms while the server
// sends 100,000 chat messages within a minute. Measured: for each second, the longest time
// between two keys reaching the field (a stall of the UI thread delays the next one); the worst
// second and the median second. Beside the same typing for 10 s with no messages coming.
#include "bench_pairs.h"
#include "live_class_client.h"

#include "app/my_app.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/action_button_widget.h"
#include "pages/common/livestream/live_chat.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "redux/AppState.h"
#include "socket/mainsocket.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ulvo;
using bench::settle;
using bench::waitUntil;
using json::Json;

constexpr int kFloodMessages = 100000;
constexpr int kFloodMs = 60000;
constexpr int kIdleMs = 10000;
constexpr int kKeyEveryMs = 25;
const std::string kRecordPath = "/schedule-live-class/get-details/room-1";

// The class's server, counting the floods it has sent in full.
class Server : public bench::ClassServer {
public:
    int floods() const { return m_floods; }

protected:
    void line(const Json& l) override
    {
        if (l.contains("flooded"))
            ++m_floods;
    }

private:
    int m_floods = 0;
};

// A class without a recording: the video view waits, and the web engine stays out of the run.
Server* server()
{
    return bench::startOnce<Server>(
        [](Server& made) { return made.serve("GET", kRecordPath, 200, bench::classRecord()); });
}

// The student in the class screen of the client's window, with the keyboard in the chat's field.
struct Client : bench::StudentWindow {
    explicit Client(Server& server)
        : StudentWindow(server.url())
    {
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            std::fprintf(stderr, "the window never became active\n");
        signIn();
    }
    ~Client()
    {
        leaveRoomHandler(store, LeaveReason::OwnLeave);
        settle(300);
    }

    // The preview pushed as a card's tap pushes it, "Join class", a click into the chat's field.
    bool enterAndFocusTheChat()
    {
        LiveClassPreviewScreen* preview = openPreview();
        if (!preview)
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
        QWidget* page = navigator()->currentPage();
        return page ? page->findChild<LiveChat*>() : nullptr;
    }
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
    Server* s = bench::serverFor(state, server());
    if (!s)
        return;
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

} // namespace

int main(int argc, char** argv)
{
    // A minute of typing in a flood: one repetition.
    return ulvo::bench::runInOwnHome(argc, argv, 1);
}
