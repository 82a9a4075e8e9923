/*
 * Checks two separate limits on a network call: how long the connection may stay silent, and how
 * long a whole request may take. FakeBackend plays the server that does not answer, while
 * TricklingServer sends its answer byte by byte from its own thread, so a test can pass one limit
 * without touching the other. The fixture sets up 400 ms of silence for each test; bound() adds a
 * request limit where one is wanted, and TearDown takes it back.
 */
#include "apiservices/multipart_upload.h"
#include "apiservices/network_service.h"
#include "support/fake_backend.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace ulvo {
namespace {

using namespace std::chrono_literals;

struct TimeoutProbe {
    QString name;
    static TimeoutProbe fromJson(const json::Json& j)
    {
        return TimeoutProbe{json::reqText(j, "name")};
    }
};

// An HTTP server on 127.0.0.1 that answers one request slowly but steadily: one byte of the
// body at a time, `gap` apart, so that the whole answer takes far longer than any one gap.
class TricklingServer {
public:
    TricklingServer(std::string body, std::chrono::milliseconds gap)
        : m_body(std::move(body))
        , m_gap(gap)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed address leaves the port at 0, so the kernel picks a free one and getsockname
        // reads it back into addr.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) ||
            ::listen(m_listen, 4) ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len))
            ADD_FAILURE() << "the trickling server could not listen";
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~TricklingServer()
    {
        // The order matters: the flag ends the loops in serve(), join waits for the thread, and
        // the listening socket is closed last because the thread polls it until then.
        m_stopping = true;
        m_thread.join();
        ::close(m_listen);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

private:
    void serve()
    {
        pollfd p{m_listen, POLLIN, 0};
        // The 20 ms limit lets the thread notice m_stopping when no client comes, so that join can
        // finish. poll ignores a negative descriptor, so this also holds if the socket could not
        // be made.
        while (!m_stopping && ::poll(&p, 1, 20) <= 0) {
        }
        if (m_stopping)
            return;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        std::string head;
        char c = 0;
        // Reading single bytes stops exactly after the blank line and leaves the whole body for
        // the loop below.
        while (head.find("\r\n\r\n") == std::string::npos && ::recv(fd, &c, 1, 0) == 1)
            head += c;
        // The request's body is read whole (an upload's form), so that closing sends no reset.
        std::size_t bodyLeft = 0;
        // stoul skips the space and stops at the carriage return, so "Content-Length: 14" gives
        // 14. Without the header bodyLeft stays 0 and no body is awaited.
        for (std::string line : {std::string("Content-Length:"), std::string("content-length:")})
            if (const std::size_t at = head.find(line); at != std::string::npos)
                bodyLeft = std::stoul(head.substr(at + line.size()));
        while (bodyLeft > 0 && ::recv(fd, &c, 1, 0) == 1)
            --bodyLeft;
        const std::string start = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                  "Content-Length: " +
                                  std::to_string(m_body.size()) + "\r\nConnection: close\r\n\r\n";
        ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
        // The pause comes before each byte, the first included, so n bytes take at least n gaps.
        // MSG_NOSIGNAL keeps a send to a client that has already given up from ending the test
        // process with SIGPIPE.
        for (char byte : m_body) {
            if (m_stopping)
                break;
            std::this_thread::sleep_for(m_gap);
            ::send(fd, &byte, 1, MSG_NOSIGNAL);
        }
        ::close(fd);
    }

    std::string m_body;
    std::chrono::milliseconds m_gap;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

class TransferTimeout : public ::testing::Test {
protected:
    // The request time-out, and the API host at `apiBaseUrl`, until the test ends.
    void bound(std::chrono::milliseconds requestTimeout, const QString& apiBaseUrl)
    {
        // Call this once per test: a second call would overwrite m_previous with the first call's
        // values, and TearDown would restore those.
        BuildSettings settings = BuildSettings::current();
        settings.requestTimeout = requestTimeout;
        settings.apiBaseUrl = apiBaseUrl;
        m_previous = BuildSettings::setCurrent(std::move(settings));
    }

    void TearDown() override
    {
        if (m_previous)
            BuildSettings::setCurrent(std::move(*m_previous));
    }

    test::FakeBackend backend;
    test::BackendHosts hosts{backend, 400ms};

private:
    std::optional<BuildSettings> m_previous;
};

TEST_F(TransferTimeout, ASilentServerFailsLikeALostConnection)
{
    auto silent = backend.hold("GET", "/probe");
    NetworkServiceImpl service(createHttpClient(), BuildSettings::current().apiBaseUrl);
    const auto out =
        test::awaitOutcome(service.request<TimeoutProbe>({.path = QStringLiteral("/probe")}));
    ASSERT_TRUE(out.error) << out.otherError;
    EXPECT_EQ(out.error->kind(), ApiError::Kind::Connection);
    EXPECT_EQ(out.error->status(), 0);
    // One arrival and no answer: the request did reach the server and was not repeated after the
    // time-out.
    EXPECT_EQ(silent->arrived(), 1u);
    EXPECT_EQ(silent->answered(), 0u);
}

TEST_F(TransferTimeout, OnlySilenceCountsSoASlowSteadyAnswerArrivesWhole)
{
    // 20 bytes 60 ms apart: over a second in all, never 400 ms without a byte.
    TricklingServer slow(R"({"name":"steady-ok"})", 60ms);
    NetworkServiceImpl service(createHttpClient(), slow.baseUrl());
    const auto out =
        test::awaitOutcome(service.request<TimeoutProbe>({.path = QStringLiteral("/probe")}));
    ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
    EXPECT_EQ(out.value->model.name, QStringLiteral("steady-ok"));
}

TEST_F(TransferTimeout, ADrippingAnswerFailsAsATimeOutOnceTheRequestHasHadItsTime)
{
    // A byte every 40 ms never trips the silence time-out; the answer would take 8 s.
    TricklingServer drip(R"({"name":")" + std::string(190, 'x') + R"("})", 40ms);
    // The answer is 201 bytes long, and only about 15 of them fit into 600 ms.
    bound(600ms, drip.baseUrl());
    NetworkServiceImpl service(createHttpClient(), drip.baseUrl());
    const auto out =
        test::awaitOutcome(service.request<TimeoutProbe>({.path = QStringLiteral("/probe")}));
    ASSERT_TRUE(out.error) << "the whole answer arrived";
    EXPECT_EQ(out.error->kind(), ApiError::Kind::Connection);
    // The status is 0 although a 200 head was sent: an answer cut short counts as no answer.
    EXPECT_EQ(out.error->status(), 0);
    EXPECT_EQ(out.error->reason(),
              QStringLiteral("no complete answer from the server within 600 ms"));
}

TEST_F(TransferTimeout, UploadsAreNotBoundByTheRequestTimeOut)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("notes.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 notes");
    file.close();
    // 20 bytes 60 ms apart: longer than the request time-out, never silent for long.
    TricklingServer slow(R"({"name":"uploaded"})", 60ms);
    bound(300ms, slow.baseUrl());
    MultipartUpload form;
    form.path = QStringLiteral("/generic/upload-timetable");
    form.files = {{file.fileName(), QStringLiteral("notes.pdf")}};
    // The upload takes its host from the current settings, hence the base URL given to bound()
    // above.
    const auto out = test::awaitOutcome(uploadMultipart(std::move(form)));
    ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
    EXPECT_EQ(out.value->kind, UploadOutcome::Kind::Success);
    EXPECT_EQ(out.value->body, QByteArray(R"({"name":"uploaded"})"));
}

} // namespace
} // namespace ulvo
