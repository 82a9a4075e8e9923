// A hostile live-class server (tests/peers/hostile.js) sends one poll event of about 11 MB, a
// million correct answers, within the message limit; the client reads it as the live class does
// (the poll keeps its first ten answers). Measured: the longest stall of the UI thread from the
// send to the poll read (the longest gap between two ticks of a 1 ms timer) and the peak of the
// process's resident memory above what it held before. Beside the same text decoded and read
// on the UI thread in one go, the plain way.
#include "bench_pairs.h"

#include "socket/models/poll_data_model.h"
#include "socket/socketio/packet.h"
#include "socket/socketio/socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace ulvo;
using namespace ulvo::socketio;
using json::Json;

constexpr int kAnswers = 1000000;
constexpr const char* kAnswer = "answer A";
constexpr std::int64_t kLimit = 16 * 1024 * 1024;

template <typename F> bool waitUntil(F done, int capMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > capMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts counting the peak of resident memory afresh; what the process holds now, once freed
// heap has gone back.
double resetPeak()
{
    ::malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusMiB("VmRSS");
}

// A server of tests/peers, once for the program, stopped by its pid at the end.
class Peer {
public:
    bool start(const char* script)
    {
        m_process.setProgram(QStringLiteral("node"));
        m_process.setArguments({QStringLiteral(ULVO_PEERS_DIR "/") + QLatin1String(script),
                                QStringLiteral("--max-payload"), QString::number(kLimit),
                                QStringLiteral("--lifetime"), QStringLiteral("3600")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        const auto line = nextLine([](const json::Value& l) { return l.contains("port"); });
        m_port = line ? line->value("port", 0) : 0;
        return m_port > 0;
    }
    ~Peer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void send(const Json& command)
    {
        m_process.write(QByteArray::fromStdString(command.dump() + "\n"));
    }
    // Waits for a line that matches, dropping the others.
    template <typename F> std::optional<json::Value> nextLine(F match)
    {
        std::optional<json::Value> found;
        waitUntil([&] {
            m_buffer += m_process.readAllStandardOutput();
            for (qsizetype end = m_buffer.indexOf('\n'); end >= 0 && !found;
                 end = m_buffer.indexOf('\n')) {
                const QByteArray text = m_buffer.left(end);
                m_buffer.remove(0, end + 1);
                try {
                    json::Value line = json::parse(text.toStdString());
                    if (match(line))
                        found = std::move(line);
                } catch (const json::ReadError&) {
                }
            }
            return found.has_value();
        });
        return found;
    }

private:
    QProcess m_process;
    QByteArray m_buffer;
    int m_port = 0;
};

Peer* hostile()
{
    static std::unique_ptr<Peer> server;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto made = std::make_unique<Peer>();
        if (made->start("hostile.js"))
            server = std::move(made);
    }
    return server.get();
}

// The test's socket.io server (a real one), for the flood.
Peer* socketIoServer()
{
    static std::unique_ptr<Peer> server;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto made = std::make_unique<Peer>();
        if (made->start("server.js"))
            server = std::move(made);
    }
    return server.get();
}

// The longest gap between two ticks of a 1 ms timer while it runs.
class Heartbeat {
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }
    double longestMs() const { return static_cast<double>(m_longest) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

std::string longPollFrame()
{
    std::string answers;
    answers.reserve(static_cast<std::size_t>(kAnswers) * 11);
    for (int i = 0; i < kAnswers; ++i)
        answers += (i ? ",\"" : "\"") + std::string(kAnswer) + "\"";
    return R"(2["question_sent_from_server",{"data":{"correctAnswers":[)" + answers +
           R"(],"noOfOptions":4,"questionNo":1,"time":30,"questionId":"q-long","type":"mcq"}}])";
}

void BM_LongEventFromTheServer(benchmark::State& state)
{
    Peer* server = hostile();
    if (!server) {
        state.SkipWithError("the hostile server did not start (node, tests/peers)");
        return;
    }
    double stall = 0;
    double peak = 0;
    int kept = 0;
    for (auto _ : state) {
        SocketOptions options;
        options.url = QUrl(server->url());
        options.auth = Json{{"secret_token", "t"}};
        options.maxMessageBytes = static_cast<std::size_t>(kLimit);
        auto socket = std::make_unique<Socket>(std::move(options));
        bool read = false;
        socket->on(QStringLiteral("question_sent_from_server"), [&](const Args& args) {
            kept = PollDataModel::fromJson(args.at(0)["data"]).correctAnswers.size();
            read = true;
        });
        socket->connect();
        if (!waitUntil([&] { return socket->connected(); })) {
            state.SkipWithError("no connection");
            return;
        }
        const double before = resetPeak();
        {
            Heartbeat beat;
            server->send(Json{{"cmd", "longPoll"}, {"answers", kAnswers}, {"answer", kAnswer}});
            if (!waitUntil([&] { return read; })) {
                state.SkipWithError("the poll did not arrive");
                return;
            }
            // A tick after the reading too, so that a stall that ends with it counts.
            QElapsedTimer after;
            after.start();
            waitUntil([&] { return after.elapsed() > 20; });
            stall = std::max(stall, beat.longestMs());
        }
        peak = std::max(peak, statusMiB("VmHWM") - before);
        socket.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["stall_ms"] = stall;
    state.counters["peak_MiB"] = peak;
    state.counters["answers_kept"] = kept;
}
BENCHMARK(BM_LongEventFromTheServer)
    ->Name("long_poll_event/client")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same text decoded and its poll read on the UI thread, as one stall.
void BM_LongEventInline(benchmark::State& state)
{
    const std::string frame = longPollFrame();
    double stall = 0;
    double peak = 0;
    for (auto _ : state) {
        const double before = resetPeak();
        QElapsedTimer clock;
        clock.start();
        {
            PacketDecoder decoder(static_cast<std::size_t>(kLimit));
            auto decoded = decoder.addText(frame);
            if (!decoded.packet) {
                state.SkipWithError("the frame did not decode");
                return;
            }
            const auto poll = PollDataModel::fromJson(decoded.packet->data[1]["data"]);
            benchmark::DoNotOptimize(poll.correctAnswers.size());
        }
        stall = std::max(stall, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        peak = std::max(peak, statusMiB("VmHWM") - before);
    }
    state.counters["stall_ms"] = stall;
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_LongEventInline)
    ->Name("long_poll_event/decoded_on_the_ui_thread")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 50 messages of 8 MB within one second from the test's socket.io server, each within the
// message limit, read by a socket whose listener drops them: the transport's own cost, until it
// has read them all or closed the connection (a flood past what it takes is refused so). Measured:
// the peak of resident memory above what the connected socket held before, and what it still
// holds 5 s after the last message was read or the connection closed; the row's output and its
// figures say how many messages were read and whether the connection was closed, since the
// memory of a refused flood is not that of one read whole.
constexpr int kFloodMessages = 50;
constexpr int kFloodBytes = 8 * 1000 * 1000;
constexpr const char* kFloodRow = "flood_50x8MB/client_until_read_or_closed";

void BM_FloodOfLongMessages(benchmark::State& state)
{
    Peer* server = socketIoServer();
    if (!server) {
        state.SkipWithError("the test server did not start (node, tests/peers)");
        return;
    }
    double peak = 0;
    double after = 0;
    int read = 0;
    bool closed = false;
    int floods = 0;
    for (auto _ : state) {
        SocketOptions options;
        options.url = QUrl(server->url());
        options.auth = Json{{"secret_token", "peer-token"}};
        options.maxMessageBytes = static_cast<std::size_t>(kLimit);
        auto socket = std::make_unique<Socket>(std::move(options));
        read = 0;
        closed = false;
        socket->on(QStringLiteral("flood"), [&read](const Args&) { ++read; });
        socket->on(QStringLiteral("disconnect"), [&closed](const Args&) { closed = true; });
        socket->connect();
        if (!waitUntil([&] { return socket->connected(); })) {
            state.SkipWithError("no connection");
            return;
        }
        QElapsedTimer settled;
        settled.start();
        waitUntil([&] { return settled.elapsed() > 200; });
        const double before = resetPeak();
        const int id = ++floods;
        server->send(Json{{"cmd", "flood"},
                          {"event", "flood"},
                          {"count", kFloodMessages},
                          {"bytes", kFloodBytes},
                          {"withinMs", 1000},
                          {"id", id}});
        if (!server->nextLine([id](const json::Value& l) {
                return l.contains("flooded") && l.value("id", 0) == id;
            })) {
            state.SkipWithError("the server did not send the flood");
            return;
        }
        if (!waitUntil([&] { return read == kFloodMessages || closed; }, 60000)) {
            state.SkipWithError("the flood was neither read nor refused");
            return;
        }
        peak = std::max(peak, statusMiB("VmHWM") - before);
        QElapsedTimer later;
        later.start();
        waitUntil([&] { return later.elapsed() > 5000; }, 6000);
        after = std::max(after, statusMiB("VmRSS") - before);
        socket.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["after_5s_MiB"] = after;
    state.counters["read"] = read;
    state.counters["closed"] = closed ? 1 : 0;
    const std::string outcome =
        "read " + std::to_string(read) + " of " + std::to_string(kFloodMessages) +
        (closed ? ", then the client closed the connection" : ", the connection open");
    state.SetLabel(outcome);
    for (bench::Figure& f : bench::figures())
        if (f.client.benchmark == kFloodRow)
            f.name = f.name.substr(0, f.name.find(" (read ")) + " (" + outcome + ")";
}
BENCHMARK(BM_FloodOfLongMessages)->Name(kFloodRow)->Iterations(1)->Unit(benchmark::kMillisecond);

// One such message decoded and read on the UI thread in one go, the plain way.
void BM_OneFloodMessageInline(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state) {
        const double before = resetPeak();
        {
            const QString frame = QStringLiteral("2[\"flood\",{\"data\":\"") +
                                  QString(kFloodBytes, QLatin1Char('a')) + QStringLiteral("\"}]");
            const std::string utf8 = frame.toStdString();
            PacketDecoder decoder(static_cast<std::size_t>(kLimit));
            auto decoded = decoder.addText(utf8);
            if (!decoded.packet) {
                state.SkipWithError("the frame did not decode");
                return;
            }
            benchmark::DoNotOptimize(decoded.packet->data[1]["data"].text().size());
        }
        peak = std::max(peak, statusMiB("VmHWM") - before);
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_OneFloodMessageInline)
    ->Name("flood_50x8MB/one_message_decoded_inline")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kFigures =
    bench::figure({"11 MB poll event, longest stall",
                   {"long_poll_event/client", "stall_ms"},
                   {"long_poll_event/decoded_on_the_ui_thread", "stall_ms"},
                   "ms",
                   "< 50 ms",
                   [](double client, double) { return client < 50; }}) &&
    bench::figure({"11 MB poll event, peak memory",
                   {"long_poll_event/client", "peak_MiB"},
                   {"long_poll_event/decoded_on_the_ui_thread", "peak_MiB"},
                   "MiB",
                   "< 64 MiB above before",
                   [](double client, double) { return client < 64; }}) &&
    bench::figure({"50 x 8 MB messages in 1 s, peak memory",
                   {kFloodRow, "peak_MiB"},
                   {"flood_50x8MB/one_message_decoded_inline", "peak_MiB"},
                   "MiB",
                   "<= 64 MiB above idle",
                   [](double client, double) { return client <= 64; }}) &&
    bench::figure({"50 x 8 MB messages in 1 s, memory 5 s after",
                   {kFloodRow, "after_5s_MiB"},
                   {"flood_50x8MB/one_message_decoded_inline", "peak_MiB"},
                   "MiB",
                   "<= 8 MiB above idle",
                   [](double client, double) { return client <= 8; }});

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ulvo::bench::runAll(argc, argv, 5);
}
