// A 200 MB class file sent to a server on 127.0.0.1 that reads and drops it: once with the UI
// thread idle, once with a timer keeping it 90 % busy (9 ms of work in every 10 ms), as a playing
// web page or a busy screen does. The upload reads its file and feeds the connection off the UI
// thread, so the busy run should take about as long as the idle one.
#include "bench_pairs.h"

#include "apiservices/multipart_upload.h"
#include "base/build_settings.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace ulvo;

// Decimal megabytes, so the size is no whole number of the 1 MiB blocks writeFile uses.
constexpr qint64 kFileBytes = 200LL * 1000 * 1000;
constexpr int kBusyPeriodMs = 10;
constexpr int kBusyWorkMs = 9;

// Reads each request whole (its head, then Content-Length bytes), drops it and answers 200.
class SinkServer {
public:
    // Shutting the listener down wakes an accept that is still blocked; serve then sees a negative
    // descriptor and returns, so the join can end. Closing comes before the join, and m_listener
    // keeps its value, since the thread may still read it.
    ~SinkServer()
    {
        m_stop = true;
        if (m_listener >= 0) {
            ::shutdown(m_listener, SHUT_RDWR);
            ::close(m_listener);
        }
        if (m_thread.joinable())
            m_thread.join();
    }

    // Port 0 lets the kernel pick a free port, which getsockname reads back for port(). The socket
    // listens before the thread starts, so a client arriving early waits in the backlog. On
    // failure the destructor closes whatever was opened.
    bool start()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listener < 0)
            return false;
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::listen(m_listener, 8) != 0)
            return false;
        socklen_t size = sizeof at;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&at), &size);
        m_port = ntohs(at.sin_port);
        m_thread = std::thread([this] { serve(); });
        return true;
    }
    int port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            const int c = ::accept(m_listener, nullptr, nullptr);
            if (c < 0)
                return;
            answer(c);
            ::close(c);
        }
    }

    // The head is collected until its blank line, and the same reads may already have brought part
    // of the body.
    static void answer(int c)
    {
        std::string head;
        char buffer[256 * 1024];
        std::size_t end = std::string::npos;
        while (end == std::string::npos) {
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            head.append(buffer, static_cast<std::size_t>(n));
            end = head.find("\r\n\r\n");
        }
        long long left = 0;
        for (const char* name : {"Content-Length:", "content-length:"}) {
            const std::size_t at = head.find(name);
            // A match past the blank line is body data and does not count.
            if (at != std::string::npos && at < end)
                left = std::atoll(head.c_str() + at + std::strlen(name));
        }
        // Takes off the body bytes that came with the head: with 1000 bytes read, the blank line
        // at 300 and a length of 5000, 1000 - 300 - 4 = 696 are here and 4304 remain. Without a
        // length the result is zero or less, and the reply goes out at once.
        left -= static_cast<long long>(head.size() - end - 4);
        while (left > 0) {
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            left -= n;
        }
        // The stated length matches the two-byte body, and the close header matches serve, which
        // closes the connection after each answer.
        static const char reply[] = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                    "Content-Length: 2\r\nConnection: close\r\n\r\n{}";
        ::send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Members are destroyed in reverse order: the server stops before the directory and its file are
// removed.
struct Setup {
    QTemporaryDir dir;
    QString file;
    SinkServer server;
};

// Benchmark functions receive only their state, so main passes the setup through this pointer
// before running them.
Setup* g_setup = nullptr;

void run(benchmark::State& state, bool busy)
{
    QTimer load;
    load.setTimerType(Qt::PreciseTimer);
    load.setInterval(kBusyPeriodMs);
    // Spins on the UI thread whenever its event loop delivers the timeout, which happens while
    // waitFor runs that loop during an upload.
    QObject::connect(&load, &QTimer::timeout, [] {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < kBusyWorkMs) {
        }
    });
    if (busy)
        load.start();
    for (auto _ : state) {
        // Built anew in each iteration because the upload call moves from it.
        MultipartUpload form;
        form.path = QStringLiteral("/schedule-live-class/upload-assignment-to-class/solo/7");
        form.files = {PlatformFile{g_setup->file, QStringLiteral("large.pdf")}};
        form.authorization = QStringLiteral("Token bench");
        const UploadOutcome outcome = QCoro::waitFor(uploadMultipart(std::move(form)));
        if (!outcome.succeeded()) {
            state.SkipWithError("the upload failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_Upload200MB_IdleUiThread(benchmark::State& state)
{
    run(state, false);
}
void BM_Upload200MB_BusyUiThread(benchmark::State& state)
{
    run(state, true);
}
// Wall time is what counts here: the CPU time of the UI thread would include the spinning and miss
// work done on other threads.
BENCHMARK(BM_Upload200MB_IdleUiThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Upload200MB_BusyUiThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The initialiser registers the figure before main runs. If the idle run takes 400 ms, the busy
// one may take up to 500 ms.
const bool registered = bench::figure({"200 MB upload, UI 90% busy vs idle",
                                       {"BM_Upload200MB_BusyUiThread", ""},
                                       {"BM_Upload200MB_IdleUiThread", ""},
                                       "ms",
                                       "<= 1.25x the idle UI thread",
                                       bench::atMostTimesAnchor(1.25)});

bool writeFile(const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1024 * 1024, '%');
    // The last block is cut to fit: 190 full blocks make 199,229,440 bytes, leaving 770,560.
    for (qint64 written = 0; written < kFileBytes; written += block.size())
        if (out.write(block.constData(), std::min<qint64>(block.size(), kFileBytes - written)) < 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Setup setup;
    setup.file = setup.dir.filePath(QStringLiteral("large.pdf"));
    if (!setup.dir.isValid() || !writeFile(setup.file) || !setup.server.start()) {
        std::fprintf(stderr, "no file to send or no server to take it\n");
        return EXIT_FAILURE;
    }
    // The port is known only once the server has started, so the address is set here, before the
    // first upload; the other settings keep their current values.
    BuildSettings settings = BuildSettings::current();
    settings.apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/").arg(setup.server.port());
    BuildSettings::setCurrent(settings);
    g_setup = &setup;
    return bench::runAll(argc, argv);
}
