/*
 * Tests the request template of NetworkServiceImpl: how an ApiRequest becomes an HTTP request, and
 * how the answer becomes a typed model or an ApiError of a certain kind. The tests send requests
 * to a fake server and compare what it recorded with what came back. They cover the authorization
 * header, address building, bodies, redirects and failures. Values that cannot be sent as one
 * header line or one path segment are refused early, which the tests confirm by a request count of
 * zero.
 */
#include "apiservices/network_service.h"
#include "support/fake_backend.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::BackendHosts;
using test::CannedReply;
using test::FakeBackend;
using Json = nlohmann::ordered_json;

// A small reply model: one required text.
struct Probe {
    QString name;
    static Probe fromJson(const json::Json& j)
    {
        // A wrong shape or a missing or non-text name throws while reading, which the service
        // reports as Kind::Read.
        json::requireObject(j, "Probe");
        return Probe{json::reqText(j, "name")};
    }
};

class RequestTemplate : public ::testing::Test {
protected:
    // Runs one request to its end and returns either a value or an error, so tests can examine
    // failures without catching them.
    test::Outcome<ServiceReply<Probe>> call(ApiRequest request)
    {
        return test::awaitOutcome(service.request<Probe>(std::move(request)));
    }

    FakeBackend backend;
    BackendHosts hosts{backend};
    // The base address is read from the shared settings at construction, so service has to be
    // declared after hosts.
    NetworkServiceImpl service{createHttpClient(), BuildSettings::current().apiBaseUrl};
};

const CannedReply probeReply = CannedReply::json({{"name", "ok"}});

TEST_F(RequestTemplate, SendsAuthorizationOnlyAsHandedInAndNeverToTheLegacyHost)
{
    struct Case {
        HostKind host;
        std::optional<QString> authorization;
        std::optional<std::string> expected; // null: no header at all
    };
    // A null and an empty QString both send an empty header, whereas nullopt sends none. For the
    // legacy host a token that was handed in is dropped.
    const Case cases[] = {
        {HostKind::Api, QStringLiteral("Token abc"), "Token abc"},
        {HostKind::Api, QString(), ""}, // nobody signed in: an empty header
        {HostKind::Api, QStringLiteral(""), ""},
        {HostKind::Api, std::nullopt, std::nullopt},
        {HostKind::Video, QStringLiteral("Token video"), "Token video"},
        {HostKind::Legacy, QStringLiteral("Token abc"), std::nullopt},
    };
    backend.on("GET", "/probe", probeReply);
    for (const Case& c : cases) {
        const auto out = call(
            {.host = c.host, .path = QStringLiteral("/probe"), .authorization = c.authorization});
        ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
        const auto sent = backend.lastRequest();
        // Presence is asserted first, so a header that is sent but empty is not mistaken for one
        // that is absent.
        ASSERT_EQ(sent.hasHeader("Authorization"), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(sent.header("Authorization"), *c.expected);
        }
    }
}

TEST_F(RequestTemplate, RefusesAnAuthorizationValueWithALineBreak)
{
    // CR LF ends a header line, so this value would add an X-Admin header of its own. The request
    // is refused before anything goes out.
    const auto out = call({.path = QStringLiteral("/probe"),
                           .authorization = QStringLiteral("Token a\r\nX-Admin: 1")});
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind(), ApiError::Kind::Refused);
    EXPECT_EQ(backend.requestCount(), 0u);
}

TEST_F(RequestTemplate, AcceptsOnlyJsonObjectsWithStatus200To299)
{
    using Kind = ApiError::Kind;
    struct Case {
        int status;
        std::string contentType;
        std::string body;
        std::optional<Kind> failure; // null: succeeds
    };
    // The rows also fix the order of the checks. A 404 with a readable body is Status, so the
    // status comes before the content. Valid JSON sent as text/html is NotJson, so the type comes
    // before the parsing. A 204 is within the accepted range but has no JSON to read. Types ending
    // in /json or +json pass, with or without a charset.
    const Case cases[] = {
        {200, "application/json", R"({"name":"a"})", std::nullopt},
        {201, "application/json", R"({"name":"a"})", std::nullopt},
        {200, "application/json; charset=utf-8", R"({"name":"a"})", std::nullopt},
        {200, "text/json", R"({"name":"a"})", std::nullopt},
        {200, "application/problem+json", R"({"name":"a"})", std::nullopt},
        {204, "", "", Kind::NotJson},
        {200, "application/json", "", Kind::NotJson},
        {200, "text/html", R"({"name":"a"})", Kind::NotJson},
        {200, "application/json", "{\"name\":", Kind::NotJson},
        {200, "application/json", R"([{"name":"a"}])", Kind::NotObject},
        {200, "application/json", R"("a")", Kind::NotObject},
        {200, "application/json", R"({"name":5})", Kind::Read},
        {200, "application/json", R"({})", Kind::Read},
        {404, "application/json", R"({"name":"a"})", Kind::Status},
        {500, "application/json", R"({"error":"boom"})", Kind::Status},
    };
    for (const Case& c : cases) {
        // The rows share the expectations below, so the trace is what tells which row failed.
        SCOPED_TRACE(testing::Message() << c.status << " " << c.contentType << " " << c.body);
        backend.on("GET", "/probe", CannedReply{c.status, c.contentType, c.body, {}});
        const auto out = call({.path = QStringLiteral("/probe")});
        if (!c.failure) {
            ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
            EXPECT_EQ(out.value->model.name, QStringLiteral("a"));
            EXPECT_EQ(out.value->response.statusCode, c.status);
            EXPECT_EQ(out.value->response.data, json::Json::parse(c.body));
            continue;
        }
        ASSERT_TRUE(out.error) << out.otherError;
        EXPECT_EQ(out.error->kind(), *c.failure) << out.error->what();
        // The error keeps the received status even where that was not the problem: an HTML answer
        // with 200 gives NotJson and status 200.
        EXPECT_EQ(out.error->status(), c.status);
        EXPECT_EQ(out.error->body().toStdString(), c.body); // the body travels with the error
    }
}

// The answer is read into a map-based tree (reading stays n log n); its key order is not kept.
TEST_F(RequestTemplate, KeepsTheAnswersHeadersAndContent)
{
    CannedReply reply{
        200, "application/json", R"({"z":1,"name":"a","b":[2]})", {{"X-Request-Id", "r-1"}}};
    backend.on("GET", "/probe", reply);
    const auto out = call({.path = QStringLiteral("/probe")});
    ASSERT_TRUE(out.value);
    // Parsed trees are compared here, so the order z, name, b in the text plays no part.
    EXPECT_EQ(out.value->response.data, json::parse(reply.body));
    const auto& headers = out.value->response.headers;
    // Header names are compared without regard to case, as HTTP treats them, and other headers may
    // stand beside this one.
    EXPECT_TRUE(std::any_of(headers.begin(), headers.end(), [](const auto& h) {
        return h.first.compare("x-request-id", Qt::CaseInsensitive) == 0 && h.second == "r-1";
    }));
}

TEST_F(RequestTemplate, WritesTheBodyInTheWritersKeyOrder)
{
    backend.on("POST", "/webservices/apis/login_app", probeReply);
    // Json in this file is the ordered variant, which keeps insertion order. A map-based object
    // would sort the keys and send email before secret_key.
    Json body = Json::object();
    body["secret_key"] = "k3y";
    body["email"] = "a@b.c";
    body["password"] = "p\"a\\ss é";
    const auto out = call({.method = HttpMethod::Post,
                           .host = HostKind::Legacy,
                           .path = QStringLiteral("/webservices/apis/login_app"),
                           .body = body});
    ASSERT_TRUE(out.value);
    const auto sent = backend.lastRequest();
    // The quote and the backslash are escaped while é goes out as plain UTF-8. Parsing the
    // recorded body below gives back the original password.
    EXPECT_EQ(sent.body, R"({"secret_key":"k3y","email":"a@b.c","password":"p\"a\\ss é"})");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.json["password"], "p\"a\\ss é");
}

TEST_F(RequestTemplate, GetAndDeleteCarryNoBody)
{
    backend.on("GET", "/probe", probeReply);
    backend.on("DELETE", "/probe", probeReply);
    // A body is handed in on purpose. For these methods it must be dropped together with its
    // Content-Type.
    for (HttpMethod method : {HttpMethod::Get, HttpMethod::Delete}) {
        const auto out = call(
            {.method = method, .path = QStringLiteral("/probe"), .body = Json{{"ignored", true}}});
        ASSERT_TRUE(out.value);
        const auto sent = backend.lastRequest();
        EXPECT_EQ(sent.method, method == HttpMethod::Get ? "GET" : "DELETE");
        EXPECT_TRUE(sent.body.empty());
        EXPECT_FALSE(sent.hasHeader("Content-Type"));
    }
}

TEST_F(RequestTemplate, PutsEachPathParameterIntoOneSegment)
{
    struct Case {
        QStringList params;
        std::string rawPath;
    };
    // Left as they are, a slash would split the segment, and ? or # would end the path. "..a"
    // passes unchanged because only a whole segment of dots has a special meaning. An empty first
    // parameter turns /items//L1 into /items/L1, while an empty last one leaves the trailing
    // slash.
    const Case cases[] = {
        {{QStringLiteral("a/b?c#d"), QStringLiteral("x")}, "/items/a%2Fb%3Fc%23d/x"},
        {{QStringLiteral("é x"), QStringLiteral("..a")}, "/items/%C3%A9%20x/..a"},
        // An empty parameter leaves no empty segment: the next one moves up.
        {{QString(), QStringLiteral("L1")}, "/items/L1"},
        {{QStringLiteral("42"), QString()}, "/items/42/"},
    };
    for (const Case& c : cases) {
        backend.on("GET", c.rawPath, probeReply);
        const auto out = call({.path = QStringLiteral("/items/{}/{}"), .pathParams = c.params});
        ASSERT_TRUE(out.value) << c.rawPath << ": "
                               << (out.error ? out.error->what() : out.otherError);
        EXPECT_EQ(backend.lastRequest().rawPath, c.rawPath);
    }
    // path is the decoded form and rawPath the form on the wire, so the first request shows its
    // slash again here.
    EXPECT_EQ(backend.requests()[0].path, "/items/a/b?c#d/x");
}

TEST_F(RequestTemplate, RefusesDotSegmentsBeforeSendingAnything)
{
    // Resolved as a path, /items/../secret would become /secret and /items/./secret would become
    // /items/secret. Either way the request would reach a different resource than the template
    // names.
    for (const QString& param : {QStringLiteral(".."), QStringLiteral(".")}) {
        const auto out = call({.path = QStringLiteral("/items/{}/secret"), .pathParams = {param}});
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->kind(), ApiError::Kind::Refused);
    }
    EXPECT_EQ(backend.requestCount(), 0u);
}

TEST_F(RequestTemplate, EncodesQueryKeysAndValues)
{
    backend.on("GET", "/generic/open-file", probeReply);
    // Without escaping, the & in the first value would start a second docType parameter. The plus
    // sign must become %2B, since servers commonly read a bare + as a space.
    const auto out = call({.path = QStringLiteral("/generic/open-file"),
                           .query = {{QStringLiteral("docId"), QStringLiteral("1&docType=x")},
                                     {QStringLiteral("docType"), QStringLiteral("a b+c/é#")}}});
    ASSERT_TRUE(out.value);
    const auto sent = backend.lastRequest();
    EXPECT_EQ(sent.target,
              "/generic/open-file?docId=1%26docType%3Dx&docType=a%20b%2Bc%2F%C3%A9%23");
    EXPECT_EQ(sent.query, (std::multimap<std::string, std::string>{{"docId", "1&docType=x"},
                                                                   {"docType", "a b+c/é#"}}));
}

TEST_F(RequestTemplate, JoinsTheBaseAddressAndPathWithOneSlash)
{
    backend.on("GET", "/prefix/probe", probeReply);
    // One base ends in a slash and the other does not. Both have to give /prefix/probe, with
    // neither a doubled nor a missing slash.
    for (const QString& base : {backend.baseUrl() + QStringLiteral("/prefix/"),
                                backend.baseUrl() + QStringLiteral("/prefix")}) {
        NetworkServiceImpl prefixed(createHttpClient(), base);
        const auto out =
            test::awaitOutcome(prefixed.request<Probe>({.path = QStringLiteral("/probe")}));
        ASSERT_TRUE(out.value) << base.toStdString();
        EXPECT_EQ(backend.lastRequest().target, "/prefix/probe");
    }
    // An absolute address ignores the base.
    backend.on("GET", "/absolute", probeReply);
    // The base points to another port than the backend's, so the request reaches the backend only
    // if the absolute address is used alone.
    NetworkServiceImpl elsewhere(createHttpClient(), QStringLiteral("http://127.0.0.1:1/"));
    const auto absolute = test::awaitOutcome(
        elsewhere.request<Probe>({.path = backend.baseUrl() + QStringLiteral("/absolute")}));
    ASSERT_TRUE(absolute.value);
    EXPECT_EQ(backend.lastRequest().target, "/absolute");

    // A blank base leaves no address to send to.
    NetworkServiceImpl blank(createHttpClient(), QStringLiteral("  "));
    const auto out = test::awaitOutcome(blank.request<Probe>({.path = QStringLiteral("/probe")}));
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind(), ApiError::Kind::Refused);
}

TEST_F(RequestTemplate, FollowsRedirectsUpToFive)
{
    // Covers one hop, the last permitted number and one too many. With 1, /hop1-0 redirects to
    // /hop1-1, which answers. The prefix holds the hop count, so the routes of one round do not
    // mix with those of another.
    for (int hops : {1, 5, 6}) {
        SCOPED_TRACE(hops);
        const std::string prefix = "/hop" + std::to_string(hops) + "-";
        for (int i = 0; i < hops; ++i)
            backend.on("GET", prefix + std::to_string(i),
                       CannedReply::redirect(prefix + std::to_string(i + 1)));
        backend.on("GET", prefix + std::to_string(hops), probeReply);
        // The backend keeps counting through all three rounds, so each round measures the
        // difference.
        const std::size_t before = backend.requestCount();

        const auto out = call({.path = QString::fromStdString(prefix + "0"),
                               .authorization = QStringLiteral("Token abc")});
        if (hops <= NetworkServiceImpl::maxRedirects) {
            ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
            // One request for each redirect plus the one that gets the answer: 5 hops make 6
            // requests.
            EXPECT_EQ(backend.requestCount() - before, std::size_t(hops + 1));
            EXPECT_EQ(backend.lastRequest().header("Authorization"), "Token abc"); // same origin
        } else {
            ASSERT_TRUE(out.error);
            // With 6 hops there are also 6 requests, the first and five followed redirects. The
            // sixth redirect ends in an error instead of a seventh request.
            EXPECT_EQ(out.error->kind(), ApiError::Kind::Redirect);
            EXPECT_EQ(backend.requestCount() - before, std::size_t(hops)); // last hop not taken
        }
    }
}

TEST_F(RequestTemplate, DropsAuthorizationOnARedirectToAnotherOrigin)
{
    // The port is part of an origin, so a second local server is enough to count as another one.
    // The landing request must arrive there, but without the token.
    FakeBackend other;
    other.on("GET", "/landing", probeReply);
    backend.on("GET", "/away", CannedReply::redirect(other.baseUrl().toStdString() + "/landing"));
    const auto out =
        call({.path = QStringLiteral("/away"), .authorization = QStringLiteral("Token abc")});
    ASSERT_TRUE(out.value);
    ASSERT_EQ(other.requestCount(), 1u);
    EXPECT_FALSE(other.lastRequest().hasHeader("Authorization"));
}

TEST_F(RequestTemplate, RedirectsTurnPostIntoGetOnlyWhereBrowsersDo)
{
    struct Case {
        int status;
        std::string method;
        bool keepsBody;
    };
    // 302 and 303 lead to a GET without the body, while 307 and 308 repeat the POST and send the
    // body again.
    const Case cases[] = {
        {302, "GET", false}, {303, "GET", false}, {307, "POST", true}, {308, "POST", true}};
    for (const Case& c : cases) {
        const std::string from = "/post" + std::to_string(c.status);
        backend.on("POST", from, CannedReply::redirect(from + "/next", c.status));
        // The target answers only to the method expected for this status, so a wrong method finds
        // no registered reply.
        backend.on(c.method, from + "/next", probeReply);
        const auto out = call({.method = HttpMethod::Post,
                               .path = QString::fromStdString(from),
                               .body = Json{{"a", 1}}});
        ASSERT_TRUE(out.value) << c.status;
        const auto sent = backend.lastRequest();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.body, c.keepsBody ? R"({"a":1})" : "");
    }
}

TEST_F(RequestTemplate, KeepsNoCookies)
{
    // The cookie is set on a redirect, so the first call already makes a follow-up request that
    // could carry it.
    CannedReply setCookie = CannedReply::redirect("/second");
    setCookie.headers.push_back({"Set-Cookie", "sid=s3cret; Path=/"});
    backend.on("GET", "/first", setCookie);
    backend.on("GET", "/second", probeReply);
    ASSERT_TRUE(call({.path = QStringLiteral("/first")}).value);
    ASSERT_TRUE(call({.path = QStringLiteral("/second")}).value);
    // This goes through the redirect's follow-up as well as the separate second call, so a cookie
    // kept within one call or between calls would show.
    for (const auto& sent : backend.requests())
        EXPECT_FALSE(sent.hasHeader("Cookie")) << sent.target;
}

TEST_F(RequestTemplate, FailsWithoutAStatusWhenNobodyAnswers)
{
    int deadPort = 0;
    {
        // Starting a server and letting it end yields a port on which nobody listens any more.
        FakeBackend gone;
        deadPort = gone.port();
    }
    NetworkServiceImpl nowhere(createHttpClient(),
                               QStringLiteral("http://127.0.0.1:%1/").arg(deadPort));
    const auto out = test::awaitOutcome(nowhere.request<Probe>({.path = QStringLiteral("/probe")}));
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind(), ApiError::Kind::Connection);
    // Status 0 stands for no answer, as opposed to an error status sent by a server.
    EXPECT_EQ(out.error->status(), 0);
    // An index of -1 means the port number does not occur in the message, so the text can be shown
    // without giving away the address.
    EXPECT_EQ(QString::fromUtf8(out.error->what()).indexOf(QString::number(deadPort)), -1)
        << "the message names the address";
}

TEST_F(RequestTemplate, OutlivesTheServiceThatStartedIt)
{
    backend.on("GET", "/probe", probeReply);
    auto shortLived = std::make_unique<NetworkServiceImpl>(createHttpClient(),
                                                           BuildSettings::current().apiBaseUrl);
    // The request begins as soon as the task is created. The service is then destroyed before the
    // event loop has run, so the task must own or share whatever it still needs to finish and read
    // the answer.
    auto task = shortLived->request<Probe>({.path = QStringLiteral("/probe")});
    shortLived.reset();
    const auto out = test::awaitOutcome(std::move(task));
    ASSERT_TRUE(out.value);
    EXPECT_EQ(out.value->model.name, QStringLiteral("ok"));
}

} // namespace
} // namespace ulvo
