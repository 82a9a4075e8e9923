#pragma once

#include "support/fake_backend.h"

#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ulvo::test {

// A fake backend that speaks https, with a certificate for 127.0.0.1 made for it by openssl.
// This process trusts the certificate while the object lives.
class HttpsBackend {
public:
    // The running backend, or null with the reason in `error`.
    static std::unique_ptr<HttpsBackend> start(QString* error = nullptr);
    ~HttpsBackend();
    HttpsBackend(const HttpsBackend&) = delete;
    HttpsBackend& operator=(const HttpsBackend&) = delete;

    FakeBackend& server() { return *m_server; }
    FakeBackend* operator->() { return m_server.get(); }
    QString baseUrl() const { return m_server->baseUrl(); } // "https://127.0.0.1:<port>"

private:
    HttpsBackend() = default;

    QTemporaryDir m_dir;
    QSslConfiguration m_previousTls;
    bool m_trusting = false;
    std::unique_ptr<FakeBackend> m_server;
};

} // namespace ulvo::test
