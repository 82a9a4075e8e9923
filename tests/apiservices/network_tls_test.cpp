#include "apiservices/network_service.h"
#include "support/fake_backend.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::FakeBackend;

struct Probe {
    QString name;
    static Probe fromJson(const json::Json& j) { return Probe{json::reqText(j, "name")}; }
};

// An https backend with a certificate for 127.0.0.1 that this process trusts while it lives.
class TlsBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                       QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        ASSERT_TRUE(openssl.waitForFinished(-1));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

        m_previousTls = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = m_previousTls;
        trusting.addCaCertificates(QSslCertificate::fromPath(cert));
        QSslConfiguration::setDefaultConfiguration(trusting);

        secure =
            std::make_unique<FakeBackend>(FakeBackend::Tls{cert.toStdString(), key.toStdString()});
        setHttpClientTransferTimeout(std::chrono::seconds(20));
    }

    void TearDown() override
    {
        setHttpClientTransferTimeout(std::chrono::milliseconds(0));
        secure.reset();
        QSslConfiguration::setDefaultConfiguration(m_previousTls);
    }

    test::Outcome<ServiceReply<Probe>> get(const QString& path)
    {
        NetworkServiceImpl service(createHttpClient(), secure->baseUrl() + QStringLiteral("/"));
        return test::awaitOutcome(
            service.request<Probe>({.path = path, .authorization = QStringLiteral("Token abc")}));
    }

    std::unique_ptr<FakeBackend> secure;
    FakeBackend plain;

private:
    QTemporaryDir m_dir;
    QSslConfiguration m_previousTls;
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
    EXPECT_EQ(plain.requestCount(), 0u);
}

} // namespace
} // namespace ulvo
