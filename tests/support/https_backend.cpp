/*
 * Brings up a TLS backend on a fresh self-signed certificate and makes the process trust it
 * through Qt's default TLS configuration. The order is folder, openssl, trust, server. A failure
 * on the way destroys the half-built object, whose destructor undoes only the steps that were
 * taken.
 */
#include "support/https_backend.h"

#include <QProcess>
#include <QSslCertificate>

#include <exception>

namespace ulvo::test {

std::unique_ptr<HttpsBackend> HttpsBackend::start(QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return nullptr;
    };
    std::unique_ptr<HttpsBackend> out(new HttpsBackend);
    if (!out->m_dir.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString cert = out->m_dir.filePath(QStringLiteral("cert.pem"));
    const QString key = out->m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The key has no passphrase, so it loads unattended. The address is also an IP entry of
    // subjectAltName, where TLS clients look for a host given by address.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // The wait also fails when openssl is missing or runs longer than 60 seconds.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return fail(QStringLiteral("openssl failed: ") +
                    QString::fromLocal8Bit(openssl.readAllStandardError()));

    out->m_previousTls = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = out->m_previousTls;
    trusting.addCaCertificates(QSslCertificate::fromPath(cert));
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Set only once the default has changed, so a failure before this point does not make the
    // destructor install an empty m_previousTls.
    out->m_trusting = true;
    try {
        out->m_server =
            std::make_unique<FakeBackend>(FakeBackend::Tls{cert.toStdString(), key.toStdString()});
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return out;
}

HttpsBackend::~HttpsBackend()
{
    m_server.reset();
    if (m_trusting)
        QSslConfiguration::setDefaultConfiguration(m_previousTls);
}

} // namespace ulvo::test
