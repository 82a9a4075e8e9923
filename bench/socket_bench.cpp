// Socket.io round trips against the test server (tests/peers/server.js, a real socket.io 4
// server): a small event with its acknowledgement, and the in-class upload (an event carrying a
// 100 KB file) with its acknowledgement; beside node's socket.io client on the same server
// (tests/peers/bench_client.js), batches of both interleaved. Figures are the medians over the
// repetitions of each batch's p50 and p99, over 1000 round trips a batch (so that the p99 is not
// the slowest one).
#include "bench_pairs.h"

#include "socket/socketio/socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace ulvo;
using namespace ulvo::socketio;
using json::Json;

// Used both as the client's iteration count and as node's --rounds argument, so the two sides'
// percentiles rest on equally many samples.
constexpr int kRounds = 1000;
constexpr int kUploadBytes = 100 * 1024;

// Runs the event loop until `done` holds, at most `capMs`.
template <typename F> bool waitUntil(F done, int capMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // running an event. The cap is only looked at between passes, so a slow handler can overrun
    // it.
    while (!done()) {
        if (timer.elapsed() > capMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The test server, started once for the whole program and stopped by its pid at the end.
class Server {
public:
    // Succeeds once the server has printed its first line, a JSON object holding the port it
    // listens on; url() is meaningful only after that.
    bool start()
    {
        m_process.setProgram(QStringLiteral("node"));
        m_process.setArguments({QStringLiteral(ULVO_PEERS_DIR "/server.js"),
                                QStringLiteral("--quiet"), QStringLiteral("--lifetime"),
                                QStringLiteral("3600")});
        // Only standard output is captured, so error text goes to the terminal and cannot mix with
        // the port line.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        QByteArray line;
        if (!waitUntil(
                [&] {
                    // The line may arrive in pieces, so the bytes pile up until a newline is
                    // there.
                    line += m_process.readAll();
                    return line.contains('\n');
                },
                15000))
            return false;
        const auto port = json::parse(line.left(line.indexOf('\n')));
        // A missing port reads as 0, which the next line turns into a failed start.
        m_port = port.value("port", 0);
        return m_port > 0;
    }
    // Also runs for a server whose start() failed halfway, so a node process that never gave its
    // port is ended too. The wait lets the killed child be reaped before QProcess is destroyed.
    ~Server()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    QProcess m_process;
    int m_port = 0;
};

// Owns the one server. It sits behind a function so that main can empty it while the application
// object still exists; static destruction would come after that.
std::unique_ptr<Server>& serverSlot()
{
    static std::unique_ptr<Server> s;
    return s;
}

// Returns null when the server could not start, and callers must check for it. `tried` is set
// before the attempt, so a failure is remembered and later batches do not sit through the start
// timeouts again.
Server* server()
{
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto made = std::make_unique<Server>();
        if (made->start())
            serverSlot() = std::move(made);
    }
    return serverSlot().get();
}

struct Percentiles {
    double p50 = 0;
    double p99 = 0;
};

// Takes its own copy because sorting reorders it. An empty list gives zeros.
Percentiles percentiles(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    if (samples.empty())
        return {};
    const auto at = [&samples](double q) {
        // Rounds to the nearest rank: with 1000 samples p99 is 0.99 * 999 + 0.5 = 989.51, so index
        // 989, which leaves ten slower samples above it. The min keeps the index inside the list.
        const auto i = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
        return samples[std::min(i, samples.size() - 1)];
    };
    return {at(0.5), at(0.99)};
}

// Samples are in microseconds. The counter names must match the ones the figures at the end of the
// file look up.
void report(benchmark::State& state, const std::vector<double>& samples)
{
    const Percentiles p = percentiles(samples);
    state.counters["p50_us"] = p.p50;
    state.counters["p99_us"] = p.p99;
}

Json uploadOf(int bytes)
{
    Json file = Json::object();
    file["name"] = "notes.pdf";
    file["mimetype"] = "application/pdf";
    // The content is one byte value repeated, not a real PDF; only its size matters to the
    // measurement.
    file["data"] = bytesToJson(QByteArray(bytes, '\7'));
    Json upload = Json::object();
    upload["roomType"] = "active";
    upload["roomId"] = "room-1";
    upload["files"] = Json::array({file});
    return upload;
}

// Our client: one connection per batch; each round trip is built and sent as the live class
// sends it.
void clientBatch(benchmark::State& state, bool upload)
{
    Server* s = server();
    if (!s) {
        state.SkipWithError("the test server did not start (npm ci in tests/peers?)");
        return;
    }
    SocketOptions options;
    options.url = QUrl(s->url());
    Json auth = Json::object();
    auth["secret_token"] = "peer-token";
    options.auth = auth;
    Socket socket(options);
    bool connected = false;
    // Registered before connect() is called, so the event cannot come before its handler.
    socket.on(QStringLiteral("connect"), [&connected](const Args&) { connected = true; });
    socket.connect();
    if (!waitUntil([&] { return connected; })) {
        state.SkipWithError("no connection");
        return;
    }
    // Built once, outside the timed part; a round trip pays for copying the record, not for making
    // it.
    const Json record = uploadOf(kUploadBytes);
    // One round trip: emits the event, then runs the event loop until the acknowledgement handler
    // sets the flag. False means that none came within the default ten seconds.
    const auto once = [&]() {
        bool answered = false;
        const auto ack = [&answered](const Args&) { answered = true; };
        if (upload) {
            // As sendFileHandler takes it: the caller's record copied once, then moved.
            EmitArgs args;
            args.push_back(record);
            socket.emitEvent(QStringLiteral("upload_file_to_server"), std::move(args), ack);
        } else {
            Json small = Json::object();
            small["n"] = 1;
            socket.emitEvent(QStringLiteral("echo"), {small}, ack);
        }
        return waitUntil([&] { return answered; });
    };
    // Untimed rounds, so the costs of first use stay out of the samples.
    for (int i = 0; i < 5; ++i)
        once();
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!once()) {
            state.SkipWithError("no acknowledgement");
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The library takes seconds and the samples are microseconds: 0.00025 here is stored as
        // 250 below.
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1e6);
    }
    report(state, samples);
    socket.disconnect();
}

// Node's client: one process per batch, timing its own round trips.
void nodeBatch(benchmark::State& state, bool upload)
{
    Server* s = server();
    if (!s) {
        state.SkipWithError("the test server did not start (npm ci in tests/peers?)");
        return;
    }
    std::vector<double> samples;
    QString client;
    for (auto _ : state) {
        QProcess node;
        node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        node.start(QStringLiteral("node"),
                   {QStringLiteral(ULVO_PEERS_DIR "/bench_client.js"), QStringLiteral("--url"),
                    s->url(), QStringLiteral("--event"),
                    upload ? QStringLiteral("upload") : QStringLiteral("echo"),
                    QStringLiteral("--bytes"), QString::number(kUploadBytes),
                    QStringLiteral("--rounds"), QString::number(kRounds)});
        // A node that could not be launched also ends in NotRunning; its empty output is then
        // caught by the check on the parsed JSON.
        if (!waitUntil([&] { return node.state() == QProcess::NotRunning; }, 60000)) {
            node.kill();
            node.waitForFinished(5000);
            state.SkipWithError("node's client did not finish");
            return;
        }
        // With exceptions turned off, bad output gives a discarded value, which is not an object.
        const Json out = Json::parse(node.readAllStandardOutput().toStdString(), nullptr, false);
        if (!out.is_object() || !out.contains("samples_us")) {
            state.SkipWithError("node's client gave no samples");
            return;
        }
        for (const auto& v : out["samples_us"])
            samples.push_back(v.get<double>());
        client = QString::fromStdString(out.value("client", ""));
        double sum = 0;
        for (double v : samples)
            sum += v;
        // One iteration covers all of the process's round trips, so the mean is reported to stay
        // comparable with the client's time per round trip: samples of 200 and 300 give 0.00025 s.
        // Starting node is not counted.
        state.SetIterationTime(1e-6 * sum / static_cast<double>(samples.size()));
    }
    report(state, samples);
    state.SetLabel(client.toStdString());
}

void BM_SmallClient(benchmark::State& state)
{
    clientBatch(state, false);
}
void BM_SmallNode(benchmark::State& state)
{
    nodeBatch(state, false);
}
void BM_UploadClient(benchmark::State& state)
{
    clientBatch(state, true);
}
void BM_UploadNode(benchmark::State& state)
{
    nodeBatch(state, true);
}
// Each iteration is one round trip here, while node's benchmarks run a single iteration whose
// process makes all the rounds itself.
BENCHMARK(BM_SmallClient)
    ->Name("socket_small_ack/client")
    ->UseManualTime()
    ->Iterations(kRounds)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallNode)
    ->Name("socket_small_ack/node")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UploadClient)
    ->Name("socket_upload_100k/client")
    ->UseManualTime()
    ->Iterations(kRounds)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UploadNode)
    ->Name("socket_upload_100k/node")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

// Initialised before main, so the figures are registered before runAll. The names and counters
// must match the registrations above. The chain stops at the first call that returns false. The
// last figure has no target text and no check, so the upload's p99 carries no limit.
[[maybe_unused]] const bool kFigures = bench::figure({"socket.io small ack, p50",
                                                      {"socket_small_ack/client", "p50_us"},
                                                      {"socket_small_ack/node", "p50_us"},
                                                      "us",
                                                      "<= node's",
                                                      bench::atMostTimesAnchor(1.0)}) &&
                                       bench::figure({"socket.io small ack, p99",
                                                      {"socket_small_ack/client", "p99_us"},
                                                      {"socket_small_ack/node", "p99_us"},
                                                      "us",
                                                      "<= node's",
                                                      bench::atMostTimesAnchor(1.0)}) &&
                                       bench::figure({"socket.io 100 KB upload + ack, p50",
                                                      {"socket_upload_100k/client", "p50_us"},
                                                      {"socket_upload_100k/node", "p50_us"},
                                                      "us",
                                                      "<= node's",
                                                      bench::atMostTimesAnchor(1.0)}) &&
                                       bench::figure({"socket.io 100 KB upload + ack, p99",
                                                      {"socket_upload_100k/client", "p99_us"},
                                                      {"socket_upload_100k/node", "p99_us"},
                                                      "us",
                                                      "",
                                                      nullptr});

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int status = bench::runAll(argc, argv);
    // The server's QProcess must go while `app` is alive, so the status is kept and returned
    // afterwards.
    serverSlot().reset();
    return status;
}
