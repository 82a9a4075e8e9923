/*
 * Checks how redirects are treated when a request starts on https: one that stays on https is
 * followed with its Authorization header, and one that leads to plain http is refused. The fixture
 * runs both kinds of backend, and get() sends each request to the https one, so a test only has to
 * register its routes and look at what each server received.
 */
#include "apiservices/network_service.h"
#include "support/fake_backend.h"
#include "support/https_backend.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::FakeBackend;

struct TlsProbe {
    QString name;
    static TlsProbe fromJson(const json::Json& j) { return TlsProbe{json::reqText(j, "name")}; }
};

// An https backend beside a plain one.
class TlsBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        https = test::HttpsBackend::start(&why);
        ASSERT_TRUE(https) << why.toStdString();
        secure = &https->server();
    }

    test::Outcome<ServiceReply<TlsProbe>> get(const QString& path)
    {
        NetworkServiceImpl service(createHttpClient(), https->baseUrl() + QStringLiteral("/"));
        return test::awaitOutcome(service.request<TlsProbe>(
            {.path = path, .authorization = QStringLiteral("Token abc")}));
    }

    std::unique_ptr<test::HttpsBackend> https;
    // Points into https. A failed ASSERT in SetUp skips the test body, so no test runs with this
    // still null.
    FakeBackend* secure = nullptr;
    FakeBackend plain;
    // A fault fails the test instead of hanging it.
    test::BackendHosts hosts{plain};
};

TEST_F(TlsBackend, FollowsRedirectsWithinHttps)
{
    secure->on("GET", "/from", CannedReply::redirect("/to"));
    secure->on("GET", "/to", CannedReply::json({{"name", "secure"}}));
    const auto out = get(QStringLiteral("/from"));
    ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
    EXPECT_EQ(out.value->model.name, QStringLiteral("secure"));
    EXPECT_EQ(secure->lastRequest().header("Authorization"), "Token abc");
}

TEST_F(TlsBackend, RefusesARedirectFromHttpsToHttp)
{
    plain.on("GET", "/landing", CannedReply::json({{"name", "plain"}}));
    secure->on("GET", "/down", CannedReply::redirect(plain.baseUrl().toStdString() + "/landing"));
    const auto out = get(QStringLiteral("/down"));
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind(), ApiError::Kind::Redirect);
    EXPECT_EQ(out.error->status(), 302);
    // The plain route is registered and would have answered, so a count of zero shows that the
    // redirect was refused before a request left.
    EXPECT_EQ(plain.requestCount(), 0u);
}

} // namespace
} // namespace ulvo
