#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <stdexcept>

namespace ulvo {

// The most a document may weigh; a larger one fails instead of filling memory or the disk.
inline constexpr qint64 kMaxDocumentBytes = 256LL * 1024 * 1024;

// Why a document could not be had. Its text names the error or the status, never the address:
// a signed storage address is a credential.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Documents are fetched only from https addresses with a host, or also from http ones when the
// API itself is reached over http (a development or in-house set-up, where nothing is protected).
bool isDocumentAddress(const QString& address);
// Why isDocumentAddress refuses: "not an https address" (or "not an http(s) address").
QString refusedDocumentAddress();

// Fetches a document with a plain GET over a new HTTP client (no Authorization, no cookies,
// Qt's own redirect policy, at most 5 redirects). The bytes of a 2xx answer go to `write` as they
// arrive; an error status's body is never handed over. `write` returning false stops the fetch.
// Fails with DocumentError: a refused address, no answer, an error status, a document larger than
// kMaxDocumentBytes or a failed write.
QCoro::Task<> fetchDocument(QString address, std::function<bool(const QByteArray&)> write);

// The same, into memory.
QCoro::Task<QByteArray> fetchDocumentBytes(QString address);

} // namespace ulvo
