#pragma once

#include "apiservices/api_error.h"
#include "base/build_settings.h"
#include "support/wait_task.h"

#include <QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ulvo::test {

// One part of a multipart upload (plain fields too).
struct RecordedPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// A request as it arrived on the wire.
struct RecordedRequest {
    std::string method;
    std::string target;  // path and query exactly as sent, still percent-encoded
    std::string rawPath; // target without the query
    std::string path;    // decoded
    std::multimap<std::string, std::string> query; // decoded
    std::multimap<std::string, std::string, CaseInsensitiveLess> headers;
    std::string body;
    nlohmann::ordered_json json; // the body parsed when it is JSON, else null
    std::vector<RecordedPart> parts;

    bool hasHeader(const std::string& name) const { return headers.count(name) > 0; }
    std::string header(const std::string& name) const; // empty when missing
};

struct CannedReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body = "{}";
    std::vector<std::pair<std::string, std::string>> headers; // e.g. Location, Set-Cookie
    // Instead of `body`: this many bytes made while they are sent, with their length announced
    // or, when `chunked`, without it. The server stops when the client goes away.
    std::uint64_t streamedBytes = 0;
    bool chunked = false;
    // With streamedBytes: a slow but steady server, `trickleBytes` at a time with `tricklePause`
    // before each.
    std::size_t trickleBytes = 0;
    std::chrono::milliseconds tricklePause{0};

    static CannedReply json(const nlohmann::ordered_json& body, int status = 200);
    static CannedReply redirect(const std::string& location, int status = 302);
};

// A route whose requests wait on the server, unanswered, until the test releases them: a slow
// or silent server, and replies that arrive in an order the test chooses.
class HeldRoute {
public:
    // Requests that reached the route so far, held or answered.
    std::size_t arrived() const;
    // Runs the event loop until `count` requests have arrived; false when they did not in time.
    bool waitForArrivals(std::size_t count) const;
    // Lets the `index`-th request to arrive (0 is the first) go with this reply; it may be
    // released before it arrives.
    void release(std::size_t index, CannedReply reply);
    // Replies handed to the server so far (the client may still be reading them).
    std::size_t answered() const;
    // Runs the event loop until `count` replies have been handed to the server.
    bool waitForAnswers(std::size_t count) const;

private:
    friend class FakeBackend;
    CannedReply await(); // on the server's thread
    void close();        // the backend stops: every held request answers 503

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<std::size_t, CannedReply> m_replies;
    std::size_t m_arrived = 0;
    std::size_t m_answered = 0;
    bool m_closed = false;
};

// An HTTP server on 127.0.0.1 at a free port, in its own thread, for the backend calls of tests.
// Replies are canned by method and path (the path as sent, before decoding); every request is
// recorded. Unknown routes answer 404.
class FakeBackend {
public:
    using Handler = std::function<CannedReply(const RecordedRequest&)>;

    // PEM files of a certificate and its key: the server then speaks https. Its request heads
    // are then recorded as the HTTP parser keeps them (without empty header values).
    struct Tls {
        std::string certificatePath;
        std::string keyPath;
    };

    explicit FakeBackend(std::optional<Tls> tls = std::nullopt);
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    int port() const { return m_port; }
    QString baseUrl() const; // "http(s)://127.0.0.1:<port>", no closing "/"

    // The live-class server on the API's host: connections that open its socket (a request for
    // "/socket.io/") go on to this port on 127.0.0.1, the others reach the canned replies. The
    // http backend only.
    void relayLiveClassServer(int port);

    void on(const std::string& method, const std::string& path, CannedReply reply);
    void on(const std::string& method, const std::string& path, Handler handler);
    // The route holds each request until the test releases it (see HeldRoute).
    std::shared_ptr<HeldRoute> hold(const std::string& method, const std::string& path);

    // Streamed replies being sent now: begun, and neither sent whole nor left by the client.
    int streamsSending() const { return m_streamsSending.load(); }

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    RecordedRequest lastRequest() const; // fails the test when there is none
    // The last request to one path, for pages that also load other things at the same time.
    RecordedRequest lastRequest(const std::string& path) const;

private:
    struct Server;
    CannedReply answer(const RecordedRequest& request);

    std::unique_ptr<Server> m_server;
    int m_port = 0;
    bool m_tls = false;
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Handler> m_routes;
    std::vector<RecordedRequest> m_requests;
    std::vector<std::shared_ptr<HeldRoute>> m_held;
    std::atomic<int> m_streamsSending{0};
};

// Points the API, legacy and video hosts at a fake backend and sets the transfer time-out of
// every HTTP client made meanwhile, so that a fault fails a test instead of hanging it; undone
// on scope exit.
class BackendHosts {
public:
    explicit BackendHosts(const FakeBackend& backend,
                          std::chrono::milliseconds transferTimeout = std::chrono::seconds(20));
    ~BackendHosts();
    BackendHosts(const BackendHosts&) = delete;
    BackendHosts& operator=(const BackendHosts&) = delete;

private:
    BuildSettings m_previous;
};

// The end of a backend call: its value, or the error it failed with.
template <typename T> struct Outcome {
    std::optional<T> value;
    std::optional<ApiError> error;
    std::string otherError; // an exception that is not an ApiError
};

// Waits for a backend call; never throws.
template <typename T> Outcome<T> awaitOutcome(QCoro::Task<T> task)
{
    Outcome<T> out;
    try {
        out.value.emplace(waitRethrow(std::move(task)));
    } catch (const ApiError& e) {
        out.error.emplace(e);
    } catch (const std::exception& e) {
        out.otherError = e.what();
    }
    return out;
}

} // namespace ulvo::test
