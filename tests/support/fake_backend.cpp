#include "support/fake_backend.h"

#include "apiservices/network_service.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <thread>

namespace ulvo::test {

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](unsigned char x, unsigned char y) {
                                            return std::tolower(x) < std::tolower(y);
                                        });
}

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

struct FakeBackend::Server {
    httplib::Server http;
    std::thread thread;
};

namespace {

RecordedRequest record(const httplib::Request& req)
{
    RecordedRequest r;
    r.method = req.method;
    r.target = req.target;
    r.rawPath = req.target.substr(0, req.target.find('?'));
    r.path = req.path;
    r.query.insert(req.params.begin(), req.params.end());
    r.headers.insert(req.headers.begin(), req.headers.end());
    r.body = req.body;
    if (req.get_header_value("Content-Type").rfind("application/json", 0) == 0)
        r.json = nlohmann::ordered_json::parse(req.body, nullptr, false);
    for (const auto& [name, part] : req.files)
        r.parts.push_back({part.name, part.filename, part.content_type, part.content});
    return r;
}

} // namespace

FakeBackend::FakeBackend()
    : m_server(std::make_unique<Server>())
{
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        const CannedReply reply = answer(record(req));
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            res.set_header(name.c_str(), value);
        if (!reply.body.empty() || !reply.contentType.empty())
            res.set_content(reply.body, reply.contentType.c_str());
    };
    auto& http = m_server->http;
    http.Get(".*", handle);
    http.Post(".*", handle);
    http.Put(".*", handle);
    http.Patch(".*", handle);
    http.Delete(".*", handle);
    // One request per connection: no idle connection keeps the server from stopping.
    http.set_keep_alive_max_count(1);
    m_port = http.bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("the fake backend found no free port");
    m_server->thread = std::thread([this] { m_server->http.listen_after_bind(); });
    while (!http.is_running())
        std::this_thread::yield();
}

FakeBackend::~FakeBackend()
{
    m_server->http.stop();
    m_server->thread.join();
}

QString FakeBackend::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FakeBackend::on(const std::string& method, const std::string& path, CannedReply reply)
{
    on(method, path, [reply](const RecordedRequest&) { return reply; });
}

void FakeBackend::on(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_routes[{method, path}] = std::move(handler);
}

CannedReply FakeBackend::answer(const RecordedRequest& request)
{
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        auto it = m_routes.find({request.method, request.rawPath});
        if (it != m_routes.end())
            handler = it->second;
    }
    if (!handler)
        return CannedReply::json({{"error", "no such route"}}, 404);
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
        ADD_FAILURE() << "the fake backend received no request";
        return {};
    }
    return m_requests.back();
}

BackendHosts::BackendHosts(const FakeBackend& backend, std::chrono::milliseconds transferTimeout)
{
    BuildSettings settings = BuildSettings::current();
    settings.apiBaseUrl = backend.baseUrl() + QStringLiteral("/");
    settings.legacyBaseUrl = backend.baseUrl();
    settings.videoBaseUrl = backend.baseUrl();
    m_previous = BuildSettings::setCurrent(std::move(settings));
    setHttpClientTransferTimeout(transferTimeout);
}

BackendHosts::~BackendHosts()
{
    setHttpClientTransferTimeout(std::chrono::milliseconds(0));
    BuildSettings::setCurrent(std::move(m_previous));
}

} // namespace ulvo::test
