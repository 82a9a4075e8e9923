#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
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

// Who follows a fetch. A fetch with an owner is aborted when the owner goes (the view that shows
// the document), so a closed viewer leaves no transfer behind; it then fails as cancelled.
// `progress` hears the bytes received so far and the announced size (-1 when none).
struct FetchFollower {
    QPointer<QObject> owner{};
    std::function<void(qint64 received, qint64 total)> progress{};
};

// Fetches a document with a plain GET over a new HTTP client (no Authorization, no cookies,
// Qt's own redirect policy, at most 5 redirects). The bytes of a 2xx answer go to `write` as they
// arrive; an error status's body is never handed over. `write` returning false stops the fetch.
// Fails with DocumentError: a refused address, no answer, an error status, a document larger than
// kMaxDocumentBytes, a failed write or the owner gone.
QCoro::Task<> fetchDocument(QString address, std::function<bool(const QByteArray&)> write,
                            FetchFollower follower = {});

// The same, into memory.
QCoro::Task<QByteArray> fetchDocumentBytes(QString address, FetchFollower follower = {});

} // namespace ulvo
