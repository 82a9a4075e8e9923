// Twenty requests one after another to a TLS server behind a link that adds 20 ms to every round
// trip: a new HTTP client for each request (a TCP and a TLS handshake every time) against one
// client for all twenty (the connection and its TLS session reused).
#include "bench_pairs.h"

#include "apiservices/network_service.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace ulvo;

// Each request is awaited before the next starts, so even a reused connection pays twenty round
// trips: 20 x 20 ms = 400 ms at the least.
constexpr int kRequests = 20;
// Each way; a round trip pays twice this.
constexpr int kOneWayMs = 10;

// Answers every request on a connection it keeps open, as the institute's server does.
class TlsServer {
public:
    // Returns false when the key file can't be opened or the port can't be bound. The
    // configuration has to be set before listening, since each accepted connection is encrypted
    // with it.
    bool start(const QString& certPath, const QString& keyPath)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // value(0) yields a null certificate when the path holds none, where indexing the empty
        // list would be out of range.
        tls.setLocalCertificate(QSslCertificate::fromPath(certPath).value(0));
        QFile keyFile(keyPath);
        if (!keyFile.open(QIODevice::ReadOnly))
            return false;
        tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        // On the server side this means that clients are not asked for a certificate of their own.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(tls);
        // This signal comes once a connection's TLS handshake is done, whereas newConnection can
        // come before it. The inner loop empties the queue, as several connections may be waiting.
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    static void serve(QTcpSocket* socket)
    {
        // Held by the readyRead lambda, so it outlives this call and is freed with the socket's
        // connection.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer] {
            *buffer += socket->readAll();
            qsizetype end;
            // A read may end in the middle of a request or bring several, so bytes gather here
            // until a blank line closes a header. Removing end + 4 bytes takes the header and its
            // blank line and leaves the start of the next request. Nothing after the blank line is
            // skipped as a body, so requests must come without one.
            while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                buffer->remove(0, end + 4);
                // Content-Length (11 for this body) tells the client where the reply ends without
                // the connection closing, which is what lets one client reuse it.
                static const QByteArray body = R"({"data":[]})";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QSslServer m_server;
};

// Forwards bytes both ways, each chunk kOneWayMs late and in order. A new connection's first
// bytes wait one round trip more: the TCP handshake a real link makes first.
class SlowLink {
public:
    bool start(quint16 upstream)
    {
        // The upstream port and the clock must be set before listening, because join() and
        // forward() read both for each connection.
        m_upstream = upstream;
        m_clock.start();
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* near = m_server.nextPendingConnection())
                join(near);
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    // Handles one direction only; join() calls it twice. notBefore is a time on m_clock before
    // which nothing is delivered.
    void forward(QTcpSocket* from, QTcpSocket* to, qint64 notBefore)
    {
        // When the last chunk this way is delivered: later chunks never overtake it.
        auto last = std::make_shared<qint64>(notBefore);
        // For a connection made at 1000 ms with notBefore 1020, a chunk read at 1003 is due at
        // max(1013, 1020) = 1020 and waits 17 ms. One read at 1030 is due at 1040 and waits the
        // plain 10 ms.
        QObject::connect(from, &QTcpSocket::readyRead, to, [this, from, to, last] {
            const QByteArray bytes = from->readAll();
            *last = std::max(m_clock.elapsed() + kOneWayMs, *last);
            const qint64 wait = *last - m_clock.elapsed();
            // With the receiving socket as context, a delivery still pending when that socket is
            // destroyed is dropped instead of writing to a dead pointer.
            QTimer::singleShot(std::max<qint64>(0, wait), Qt::PreciseTimer, to,
                               [to, bytes] { to->write(bytes); });
        });
        // Closing crosses the link late too. disconnectFromHost first sends what was already
        // written to the socket.
        QObject::connect(from, &QTcpSocket::disconnected, to, [to] {
            QTimer::singleShot(kOneWayMs, Qt::PreciseTimer, to, [to] { to->disconnectFromHost(); });
        });
    }

    void join(QTcpSocket* near)
    {
        // Owned by the near socket, which deletes itself on disconnecting, so both ends of a
        // connection go together.
        auto* far = new QTcpSocket(near);
        far->connectToHost(QHostAddress::LocalHost, m_upstream);
        // Connecting over loopback takes almost no time, so the handshake's 2 x 10 = 20 ms are
        // charged to the client's first bytes. The way back starts at 0, which adds nothing to the
        // normal delay.
        forward(near, far, m_clock.elapsed() + 2 * kOneWayMs);
        forward(far, near, 0);
        QObject::connect(near, &QTcpSocket::disconnected, near, &QObject::deleteLater);
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    quint16 m_upstream = 0;
};

struct Setup {
    QTemporaryDir dir;
    TlsServer server;
    SlowLink link;
    QString base;
};

// Points at main's Setup; null until main has started both servers, so only code run from runAll
// may use it.
Setup* g_setup = nullptr;

// Without a shared client, every pass of the loop creates its own and so connects anew. A failed
// request throws out of the task and ends the series.
QCoro::Task<> twentyRequests(bool oneClient)
{
    std::shared_ptr<QNetworkAccessManager> shared = oneClient ? createHttpClient() : nullptr;
    for (int i = 0; i < kRequests; ++i) {
        NetworkServiceImpl api(shared ? shared : createHttpClient(), g_setup->base);
        co_await api.getAllCalendarData(std::nullopt);
    }
}

void run(benchmark::State& state, bool oneClient)
{
    for (auto _ : state) {
        try {
            // waitFor runs an event loop until the task ends. The TLS server and the link live on
            // this same thread and get their turns in that loop; blocking here in any other way
            // would stall them.
            QCoro::waitFor(twentyRequests(oneClient));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}

void BM_TwentyRequests_NewClientEach(benchmark::State& state)
{
    run(state, false);
}
void BM_TwentyRequests_OneClient(benchmark::State& state)
{
    run(state, true);
}
// Nearly all the time is spent waiting on timers, which uses little CPU time. Real time is
// therefore what has to be reported and used to choose the number of iterations.
BENCHMARK(BM_TwentyRequests_NewClientEach)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwentyRequests_OneClient)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool registered = bench::figure({"20 requests over a 20 ms link",
                                       {"BM_TwentyRequests_OneClient", ""},
                                       {"BM_TwentyRequests_NewClientEach", ""},
                                       "ms",
                                       "<= 1/3 of a new client each",
                                       bench::atMostTimesAnchor(1.0 / 3.0)});

// Makes a self-signed certificate for the IP address the clients connect to, since the host in the
// URL is checked against subjectAltName. With -nodes the key has no passphrase, so the server can
// read it unattended.
bool makeCertificate(const QString& cert, const QString& key)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // False if openssl is not installed, crashes, reports an error or needs more than a minute.
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
           openssl.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Declared after the application object, so its sockets and timers are destroyed before it.
    Setup setup;
    const QString cert = setup.dir.filePath(QStringLiteral("cert.pem"));
    const QString key = setup.dir.filePath(QStringLiteral("key.pem"));
    if (!setup.dir.isValid() || !makeCertificate(cert, key)) {
        std::fprintf(stderr, "no certificate: openssl failed\n");
        return EXIT_FAILURE;
    }
    // Clients verify the server, and a self-signed certificate passes only if it is itself among
    // the trusted authorities. This must become the default before the first client connects.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(QSslCertificate::fromPath(cert));
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The server goes first: it listens on a port the system picks, and the link needs that
    // number.
    if (!setup.server.start(cert, key) || !setup.link.start(setup.server.port())) {
        std::fprintf(stderr, "the local servers did not start\n");
        return EXIT_FAILURE;
    }
    // The link's port, not the server's: a request sent straight to the server would skip the
    // delay.
    setup.base = QStringLiteral("https://127.0.0.1:%1").arg(setup.link.port());
    g_setup = &setup;
    return bench::runAll(argc, argv);
}
