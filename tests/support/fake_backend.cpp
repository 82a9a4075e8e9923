/*
 * Runs a real server on the loopback address that records requests and answers them from a table
 * of routes filled by the test. Over http a client's bytes pass through a relay, which keeps them
 * and forwards them to the httplib server; over https the client talks to httplib directly and the
 * parsed values are recorded. On a server thread the request is turned into a record, stored, and
 * matched by method and raw path to a handler, which may block there until the test releases its
 * reply. One mutex guards the routes, the recorded requests and the held routes, while the relay
 * and each held route have their own.
 */
#include "support/fake_backend.h"

#include "apiservices/network_service.h"
#include "support/socket_peer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <stdexcept>
#include <thread>

namespace ulvo::test {

// Takes unsigned char because std::tolower is undefined for negative values, which a plain char
// may hold. "Content-Type" and "content-type" are neither less than the other, so a map treats
// them as one key.
bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// A missing header and one sent empty both give an empty string; look in headers itself to tell
// them apart.
std::string RecordedRequest::header(const std::string& name) const
{
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

CannedReply CannedReply::json(const nlohmann::ordered_json& body, int status)
{
    CannedReply reply;
    reply.status = status;
    reply.body = body.dump();
    return reply;
}

CannedReply CannedReply::redirect(const std::string& location, int status)
{
    CannedReply reply;
    reply.status = status;
    reply.contentType = "text/plain";
    reply.body = "moved";
    reply.headers = {{"Location", location}};
    return reply;
}

namespace {

// The address leaves the port at 0, so the kernel picks a free one at bind, and getsockname has to
// follow to learn which.
int listenOnLoopback(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, 64) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("the fake backend could not listen on 127.0.0.1");
    port = ntohs(addr.sin_port);
    return fd;
}

// Gives -1 on failure, with the socket already closed. On success localPort is this end's port,
// which the server sees as the remote port of the request and by which the kept bytes are found
// again.
int connectToLoopback(int port, int& localPort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    localPort = ntohs(addr.sin_port);
    return fd;
}

// send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL makes a write to a closed
// connection return an error; otherwise SIGPIPE would end the test process.
bool sendAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

// The HTTP parser drops empty header values and decodes the others, so requests reach it
// through this relay, which keeps the bytes every client sent, by the relay's own port.
struct WireTap {
    // Members are initialised in the order of their declaration, and this relies on it: port gets
    // its 0 before listenOnLoopback writes the real number into it, and acceptor comes last, so
    // its thread finds the other members built.
    explicit WireTap(int targetPort)
        : target(targetPort)
        , listenFd(listenOnLoopback(port))
        , acceptor([this] { acceptLoop(); })
    {
    }

    ~WireTap()
    {
        // The acceptor is joined first because it adds to pumps; only then can the vector be
        // walked. Both kinds of loop poll for at most 20 ms at a time, so they soon notice the
        // flag.
        stopping = true;
        acceptor.join();
        for (std::thread& pump : pumps)
            pump.join();
        ::close(listenFd);
    }

    // The bytes a client sent on the connection that reached the server from `relayPort`.
    std::string sentOn(int relayPort)
    {
        std::lock_guard lock(mutex);
        return sent[relayPort];
    }

    void acceptLoop()
    {
        while (!stopping) {
            // The timeout is there for stopping: without it the thread would sleep in poll until
            // another client came.
            pollfd p{listenFd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            pumps.emplace_back([this, client] { relay(client); });
        }
    }

    // The live-class server shares the API's host and port: a connection whose request opens
    // the socket.io transport goes there, every other one to the HTTP server.
    bool opensLiveClassSocket(int client)
    {
        // The peek leaves the bytes in the socket for pump() to forward. With "GET /soc" received,
        // the eight bytes match so far and the loop waits for more; "GET /generic" differs at the
        // "g" and is sent to the HTTP server at once.
        static const std::string prefix = "GET /socket.io/";
        char head[16];
        // A client that sends nothing costs 5 ms a round, so after 1000 rounds, about 5 s, it is
        // treated as an HTTP client.
        for (int waited = 0; waited < 5000 && !stopping; waited += 5) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0)
                continue;
            const ssize_t n = ::recv(client, head, prefix.size(), MSG_PEEK);
            if (n <= 0)
                return false;
            const auto got = static_cast<std::size_t>(n);
            if (prefix.compare(0, got, head, got) != 0)
                return false;
            if (got == prefix.size())
                return true;
            ::poll(nullptr, 0, 5); // part of the request line so far
        }
        return false;
    }

    void relay(int client)
    {
        // Without a live-class port the peek is skipped, and the connection to the HTTP server is
        // made without waiting for the client's first bytes.
        const int liveClass = liveClassPort.load();
        const bool toLiveClass = liveClass > 0 && opensLiveClassSocket(client);
        int relayPort = 0;
        const int server = connectToLoopback(toLiveClass ? liveClass : target, relayPort);
        if (server < 0) {
            ::close(client);
            return;
        }
        // The socket's frames are not requests: they are not kept.
        pump(client, server, toLiveClass ? 0 : relayPort);
    }

    // Copies both directions until each side has ended. The end of one side is passed on as a
    // half-close, so a client that has finished sending still receives its reply.
    void pump(int client, int server, int relayPort)
    {
        bool clientOpen = true;
        bool serverOpen = true;
        char buffer[16384];
        while (!stopping && (clientOpen || serverOpen)) {
            // A side that has ended asks for no events, since its end of stream would make poll
            // return at once in each round. poll reports POLLHUP and POLLERR even so, which is why
            // the open flags are tested again below.
            pollfd p[2] = {{client, short(clientOpen ? POLLIN : 0), 0},
                           {server, short(serverOpen ? POLLIN : 0), 0}};
            if (::poll(p, 2, 20) <= 0)
                continue;
            if (clientOpen && (p[0].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n > 0) {
                    // Kept before it is forwarded: when the server has parsed a request, the bytes
                    // of that request are already in sent.
                    if (relayPort > 0) {
                        std::lock_guard lock(mutex);
                        sent[relayPort].append(buffer, static_cast<size_t>(n));
                    }
                    if (!sendAll(server, buffer, n))
                        break;
                } else {
                    clientOpen = false;
                    ::shutdown(server, SHUT_WR);
                }
            }
            if (serverOpen && (p[1].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
                if (n > 0) {
                    if (!sendAll(client, buffer, n))
                        break;
                } else {
                    serverOpen = false;
                    ::shutdown(client, SHUT_WR);
                }
            }
        }
        ::close(client);
        ::close(server);
        // The server has answered by now; the port may come round again for a new connection.
        std::lock_guard lock(mutex);
        // Relayed live-class connections come here with port 0, under which nothing was stored.
        sent.erase(relayPort);
    }

    const int target;
    int port = 0;
    const int listenFd;
    std::atomic<bool> stopping{false};
    // 0 means that no live-class server is set. relay() reads it once per connection, so a change
    // leaves open connections where they are.
    std::atomic<int> liveClassPort{0};
    // Guards sent, which the pump threads write and the server's threads read.
    std::mutex mutex;
    // Keyed by the port the relay connects from, one entry for each open connection to the HTTP
    // server that has sent something.
    std::map<int, std::string> sent;
    std::vector<std::thread> pumps; // touched by the acceptor thread only, until it is joined
    std::thread acceptor;
};

struct FakeBackend::Server {
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    std::unique_ptr<WireTap> tap; // null for https: its bytes are encrypted
};

namespace {

// Header lines of the request head exactly as they were sent.
std::multimap<std::string, std::string, CaseInsensitiveLess> rawHeaders(const std::string& bytes)
{
    // For "GET / HTTP/1.1", "A:", "B:  x " and a blank line the result is A with an empty value
    // and B with "x". The last header's line end is also where the blank line is found, so the
    // loop stops there. A line without a colon is skipped.
    std::multimap<std::string, std::string, CaseInsensitiveLess> headers;
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    std::size_t at = bytes.find("\r\n"); // behind the request line
    while (at != std::string::npos && at < headEnd) {
        const std::size_t lineStart = at + 2;
        const std::size_t lineEnd = bytes.find("\r\n", lineStart);
        const std::string line = bytes.substr(lineStart, lineEnd - lineStart);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            const std::size_t first = line.find_first_not_of(" \t", colon + 1);
            const std::size_t last = line.find_last_not_of(" \t");
            headers.emplace(line.substr(0, colon), first == std::string::npos
                                                       ? std::string()
                                                       : line.substr(first, last - first + 1));
        }
        at = lineEnd;
    }
    return headers;
}

// The parameters of a part's Content-Disposition header, values unquoted as they stand.
std::map<std::string, std::string> dispositionParams(const std::string& value)
{
    // Also used for the boundary of a Content-Type header. From form-data; name="a;b";
    // filename=x.pdf it takes name as a;b, since a quoted value runs to the next quote and not to
    // the semicolon, and filename as x.pdf, which runs to the end. Text before the first semicolon
    // is ignored.
    std::map<std::string, std::string> params;
    std::size_t at = value.find(';');
    while (at != std::string::npos && at < value.size()) {
        at = value.find_first_not_of("; \t", at);
        if (at == std::string::npos)
            break;
        const std::size_t eq = value.find('=', at);
        if (eq == std::string::npos)
            break;
        const std::string key = value.substr(at, eq - at);
        std::size_t end;
        std::string v;
        if (eq + 1 < value.size() && value[eq + 1] == '"') {
            end = value.find('"', eq + 2);
            v = value.substr(eq + 2, end == std::string::npos ? std::string::npos : end - eq - 2);
            // Adding 1 to npos would wrap to 0 and send the loop back to the start of the value.
            end = end == std::string::npos ? end : end + 1;
        } else {
            end = value.find(';', eq + 1);
            v = value.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        params[key] = v;
        at = end;
    }
    return params;
}

// The parts of a multipart body in the order they were sent (the parser keeps them by name).
std::vector<RecordedPart> wireParts(const std::string& bytes, const std::string& contentType)
{
    // Works on the whole request, so the search for parts begins behind the head's blank line. A
    // form of just "--boundary--" gives an empty list, as does a missing boundary.
    std::vector<RecordedPart> parts;
    std::string boundary = dispositionParams(contentType)["boundary"];
    const std::size_t bodyStart = bytes.find("\r\n\r\n");
    if (boundary.empty() || bodyStart == std::string::npos)
        return parts;
    const std::string delimiter = "--" + boundary;
    std::size_t at = bytes.find(delimiter, bodyStart + 4);
    while (at != std::string::npos) {
        at += delimiter.size();
        // Two dashes directly behind the delimiter mark the end of the form.
        if (bytes.compare(at, 2, "--") == 0)
            break;
        at += 2; // CRLF
        const std::size_t headEnd = bytes.find("\r\n\r\n", at);
        const std::size_t next = bytes.find("\r\n" + delimiter, headEnd);
        if (headEnd == std::string::npos || next == std::string::npos)
            break;
        RecordedPart part;
        // rawHeaders expects a request line first and a blank line last. The leading CRLF takes
        // the place of the former, so the part's first header is not skipped.
        const auto headers = rawHeaders("\r\n" + bytes.substr(at, headEnd - at) + "\r\n\r\n");
        if (const auto type = headers.find("Content-Type"); type != headers.end())
            part.contentType = type->second;
        if (const auto disposition = headers.find("Content-Disposition");
            disposition != headers.end()) {
            auto params = dispositionParams(disposition->second);
            part.name = params["name"];
            part.filename = params["filename"];
        }
        // The CRLF before the next delimiter belongs to the delimiter, not to the content, so a
        // file's own final newline is kept and nothing is added to it.
        part.content = bytes.substr(headEnd + 4, next - headEnd - 4);
        parts.push_back(std::move(part));
        // Steps over that CRLF, so that at points to the delimiter again, as it did on entering
        // the loop.
        at = next + 2;
    }
    return parts;
}

// Whether the request being served on this server thread reached the canned replies.
thread_local bool t_answered = false;

// Without sentBytes, as over https, headers and parts are the parser's own view, and the parts may
// come in another order than they were sent.
RecordedRequest record(const httplib::Request& req, const std::optional<std::string>& sentBytes)
{
    RecordedRequest r;
    r.method = req.method;
    r.target = req.target;
    // For "/a%20b?x=1" this is "/a%20b", while path holds the decoded "/a b". Without a query find
    // gives npos and the whole target is taken.
    r.rawPath = req.target.substr(0, req.target.find('?'));
    r.path = req.path;
    r.query.insert(req.params.begin(), req.params.end());
    if (sentBytes)
        r.headers = rawHeaders(*sentBytes);
    else
        r.headers.insert(req.headers.begin(), req.headers.end());
    r.body = req.body;
    // A test of the beginning only, so that "application/json; charset=utf-8" counts too. The last
    // argument of parse turns exceptions off: a malformed body gives a discarded value and the
    // request is still recorded.
    if (req.get_header_value("Content-Type").rfind("application/json", 0) == 0)
        r.json = nlohmann::ordered_json::parse(req.body, nullptr, false);
    if (sentBytes && req.is_multipart_form_data()) {
        r.parts = wireParts(*sentBytes, req.get_header_value("Content-Type"));
    } else {
        for (const auto& [name, part] : req.files)
            r.parts.push_back({part.name, part.filename, part.content_type, part.content});
    }
    return r;
}

} // namespace

// Handlers are set before the server listens, and the relay is made last because it needs the
// server's port. Throws if the certificate does not load or no port can be bound.
FakeBackend::FakeBackend(std::optional<Tls> tls)
    : m_server(std::make_unique<Server>())
    , m_tls(tls.has_value())
{
    if (tls) {
        m_server->http = std::make_unique<httplib::SSLServer>(tls->certificatePath.c_str(),
                                                              tls->keyPath.c_str());
        if (!m_server->http->is_valid())
            throw std::runtime_error("the fake backend could not load its certificate");
    } else {
        m_server->http = std::make_unique<httplib::Server>();
    }
    // Runs on httplib's threads, for the routes below and again from the error handler for forms
    // without parts.
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        t_answered = true;
        std::optional<std::string> sent;
        if (m_server->tap)
            sent = m_server->tap->sentOn(req.remote_port);
        const CannedReply reply = answer(record(req, sent));
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            res.set_header(name.c_str(), value);
        if (reply.streamedBytes > 0) {
            // httplib calls the provider after this handler has returned and reply is gone, so
            // what it needs is copied here and captured by value.
            const std::uint64_t total = reply.streamedBytes;
            const std::size_t step = reply.trickleBytes;
            const auto pause = reply.tricklePause;
            auto produce = [total, step, pause](std::size_t offset, httplib::DataSink& sink) {
                // Letters in no pattern: compressed on the way, they stay about as large.
                static const std::string filler = [] {
                    std::string bytes(64 * 1024, 'a');
                    // A fixed start gives the same filler in each run. It must not be 0, because
                    // xorshift turns 0 into 0 again and the letters would all be equal.
                    std::uint32_t x = 2463534242u;
                    for (char& c : bytes) {
                        x ^= x << 13;
                        x ^= x >> 17;
                        x ^= x << 5;
                        c = static_cast<char>('a' + x % 26);
                    }
                    return bytes;
                }();
                // A chunked reply has no announced length, so it goes on until done() is called.
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                // Without a step, a total of 150000 goes out in blocks of 65536, 65536 and 18928
                // bytes, each taken from the start of the filler. With a step of 1000 it takes 150
                // writes, each after a pause.
                std::size_t n = static_cast<std::size_t>(
                    std::min<std::uint64_t>(filler.size(), total - offset));
                if (step > 0) {
                    n = std::min(n, step);
                    std::this_thread::sleep_for(pause);
                    // A client gone while we waited: the reply ends here.
                    if (!sink.is_writable())
                        return false;
                }
                return sink.write(filler.data(), n);
            };
            // Raised before httplib gets the provider, so a stream is counted from before its
            // first byte. httplib calls ended whether or not the sending succeeded, which brings
            // the count down for a client that left early too.
            ++m_streamsSending;
            auto ended = [this](bool) { --m_streamsSending; };
            if (reply.chunked)
                res.set_chunked_content_provider(reply.contentType, produce, ended);
            else
                res.set_content_provider(
                    static_cast<std::size_t>(total), reply.contentType,
                    [produce](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        return produce(offset, sink);
                    },
                    ended);
        } else if (!reply.body.empty() || !reply.contentType.empty()) {
            res.set_content(reply.body, reply.contentType.c_str());
        }
    };
    httplib::Server& http = *m_server->http;
    // The pattern takes any path, so a request without a registered route is recorded as well and
    // gets its 404 from answer().
    http.Get(".*", handle);
    http.Post(".*", handle);
    http.Put(".*", handle);
    http.Patch(".*", handle);
    http.Delete(".*", handle);
    // The server's multipart parser refuses a form without parts ("--boundary--"), which the
    // client sends for an upload with nothing picked: such a request is answered as any other.
    http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        // Server threads serve one request after another, so the flag of the previous request has
        // to be cleared.
        t_answered = false;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const httplib::Server::HandlerWithResponse partless = [handle](const httplib::Request& req,
                                                                   httplib::Response& res) {
        // httplib comes here for canned error replies as well. Without the flag, an upload that a
        // test answers with 400 would be recorded and handled a second time.
        if (t_answered || res.status != 400 || !req.is_multipart_form_data())
            return httplib::Server::HandlerResponse::Unhandled;
        handle(req, res);
        return httplib::Server::HandlerResponse::Handled;
    };
    http.set_error_handler(partless);
    // One request per connection: no idle connection keeps the server from stopping.
    http.set_keep_alive_max_count(1);
    const int innerPort = http.bind_to_any_port("127.0.0.1");
    if (innerPort <= 0)
        throw std::runtime_error("the fake backend found no free port");
    m_server->thread = std::thread([&http] { http.listen_after_bind(); });
    // httplib's stop() has no effect on a server that is not running yet; a backend destroyed at
    // once could then wait in join() for ever.
    while (!http.is_running())
        std::this_thread::yield();
    if (tls) {
        m_port = innerPort;
    } else {
        // baseUrl() gives out the relay's port, so clients reach the server through it.
        m_server->tap = std::make_unique<WireTap>(innerPort);
        m_port = m_server->tap->port;
    }
}

FakeBackend::~FakeBackend()
{
    {
        // Held requests go first: a server thread still waiting in await() would keep the server
        // from finishing, and join() below would not return.
        std::lock_guard lock(m_mutex);
        for (const auto& held : m_held)
            held->close();
    }
    // Joins the pump threads and so closes the client connections before the server is stopped.
    m_server->tap.reset();
    m_server->http->stop();
    m_server->thread.join();
}

QString FakeBackend::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

void FakeBackend::relayLiveClassServer(int port)
{
    if (!m_server->tap) {
        ADD_FAILURE() << "only the http backend relays the live-class server";
        return;
    }
    m_server->tap->liveClassPort = port;
}

void FakeBackend::on(const std::string& method, const std::string& path, CannedReply reply)
{
    // A fixed reply is a handler that ignores the request and returns a new copy each time.
    on(method, path, [reply](const RecordedRequest&) { return reply; });
}

void FakeBackend::on(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    // A second registration for the same method and path replaces the first. The path is compared
    // with rawPath, so it is written percent-encoded and without a query.
    m_routes[{method, path}] = std::move(handler);
}

std::shared_ptr<HeldRoute> FakeBackend::hold(const std::string& method, const std::string& path)
{
    auto held = std::make_shared<HeldRoute>();
    {
        std::lock_guard lock(m_mutex);
        // Ownership is shared with the route and the caller, so the destructor can still wake
        // waiting requests after the route was replaced or the caller dropped its pointer.
        m_held.push_back(held);
    }
    on(method, path, [held](const RecordedRequest&) { return held->await(); });
    return held;
}

std::size_t HeldRoute::arrived() const
{
    std::lock_guard lock(m_mutex);
    return m_arrived;
}

bool HeldRoute::waitForArrivals(std::size_t count) const
{
    return waitUntil([this, count] { return arrived() >= count; });
}

// index counts arrivals from 0, so release(1, reply) lets the second request go while the first
// still waits. A reply may be set before its request arrives, which then does not wait at all.
void HeldRoute::release(std::size_t index, CannedReply reply)
{
    {
        std::lock_guard lock(m_mutex);
        m_replies[index] = std::move(reply);
    }
    // Each waiting thread looks for its own index, so all are woken; waking just one could pick a
    // thread whose reply is not there.
    m_released.notify_all();
}

std::size_t HeldRoute::answered() const
{
    std::lock_guard lock(m_mutex);
    return m_answered;
}

bool HeldRoute::waitForAnswers(std::size_t count) const
{
    return waitUntil([this, count] { return answered() >= count; });
}

// Blocks the server thread that carries the request until its reply is set or the route is closed.
// wait gives up the mutex meanwhile, so more requests can arrive and take the next index.
CannedReply HeldRoute::await()
{
    std::unique_lock lock(m_mutex);
    const std::size_t index = m_arrived++;
    m_released.wait(lock, [&] { return m_closed || m_replies.count(index) > 0; });
    // A reply set before the closing still wins; the 503 is for requests that never got one.
    CannedReply reply = m_replies.count(index) > 0
                            ? m_replies[index]
                            : CannedReply::json({{"error", "the fake backend stopped"}}, 503);
    // Counts replies handed back to the server, which has not yet written them to the client.
    ++m_answered;
    return reply;
}

void HeldRoute::close()
{
    {
        std::lock_guard lock(m_mutex);
        // Stays set, so requests that arrive later do not wait either.
        m_closed = true;
    }
    m_released.notify_all();
}

CannedReply FakeBackend::answer(const RecordedRequest& request)
{
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        // Stored before the handler runs, so a test can see a request that is still being held.
        m_requests.push_back(request);
        auto it = m_routes.find({request.method, request.rawPath});
        if (it != m_routes.end())
            handler = it->second;
    }
    if (!handler)
        return CannedReply::json({{"error", "no such route"}}, 404);
    // Called on a copy and without the mutex: a held route may block here for long, and a handler
    // that registers routes or reads the requests would otherwise lock the mutex twice.
    return handler(request);
}

std::vector<RecordedRequest> FakeBackend::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t FakeBackend::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

RecordedRequest FakeBackend::lastRequest() const
{
    std::lock_guard lock(m_mutex);
    if (m_requests.empty()) {
        // Fails the test but lets it run on with an empty record, so later checks on it may fail
        // as well.
        ADD_FAILURE() << "the fake backend received no request";
        return {};
    }
    return m_requests.back();
}

RecordedRequest FakeBackend::lastRequest(const std::string& path) const
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_requests.rbegin(); it != m_requests.rend(); ++it) {
        // Compares the decoded path, unlike the route lookup: "/a b" finds a request sent as
        // "/a%20b".
        if (it->path == path)
            return *it;
    }
    ADD_FAILURE() << "the fake backend received no request to " << path;
    return {};
}

BackendHosts::BackendHosts(const FakeBackend& backend, std::chrono::milliseconds transferTimeout)
{
    // Starts from the current settings, so those not set below keep their values.
    BuildSettings settings = BuildSettings::current();
    settings.apiBaseUrl = backend.baseUrl() + QStringLiteral("/");
    settings.legacyBaseUrl = backend.baseUrl();
    settings.videoBaseUrl = backend.baseUrl();
    settings.transferTimeout = transferTimeout;
    // The settings from before are kept for the destructor. Nested objects must go in reverse
    // order, or an earlier backend's address would come back.
    m_previous = BuildSettings::setCurrent(std::move(settings));
}

BackendHosts::~BackendHosts()
{
    BuildSettings::setCurrent(std::move(m_previous));
}

} // namespace ulvo::test
