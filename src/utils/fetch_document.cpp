#include "utils/fetch_document.h"

#include "apiservices/network_service.h"
#include "base/build_settings.h"
#include "base/delete_later.h"

#include <QCoroNetworkReply>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace ulvo {

namespace {

// The error's name only: Qt's error texts carry the address.
QString errorName(QNetworkReply::NetworkError error)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name ? QString::fromLatin1(name) : QString::number(error);
}

// Connection, redirect, proxy and cancel errors; the others only echo an HTTP status.
bool isDocumentTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

int statusOf(const QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool apiIsPlainHttp()
{
    return QUrl(BuildSettings::current().apiBaseUrl).scheme() == u"http";
}

} // namespace

bool isDocumentAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == u"https" || (url.scheme() == u"http" && apiIsPlainHttp());
}

QString refusedDocumentAddress()
{
    return apiIsPlainHttp() ? QStringLiteral("not an http(s) address")
                            : QStringLiteral("not an https address");
}

QCoro::Task<> fetchDocument(QString address, std::function<bool(const QByteArray&)> write,
                            FetchFollower follower)
{
    if (!isDocumentAddress(address))
        throw DocumentError(refusedDocumentAddress().toStdString());

    // The reply is the client's child, and this coroutine can end inside the reply's own
    // signal (an abort landing): deleted now, the client would delete the reply under it.
    std::unique_ptr<QNetworkAccessManager, DeleteLater> client(new QNetworkAccessManager);
    configureHttpClient(*client);
    QNetworkRequest request(QUrl(address, QUrl::StrictMode));
    request.setMaximumRedirectsAllowed(NetworkServiceImpl::maxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    std::unique_ptr<QNetworkReply, DeleteLater> reply(client->get(request));
    QNetworkReply* r = reply.get();
    // Qt holds at most this much that has not been read: nothing piles up behind a refusal.
    r->setReadBufferSize(kReplyReadBuffer);

    QString failure;
    qint64 received = 0;
    // Takes what has arrived; the body of an error status is read and dropped. After a failure
    // nothing more is read, so the connection stands still until the abort lands.
    auto take = [r, &failure, &received, &write] {
        if (!failure.isEmpty())
            return;
        const QByteArray chunk =
            r->read(std::min(r->bytesAvailable(), kMaxDocumentBytes + 1 - received));
        if (chunk.isEmpty() || !isSuccess(statusOf(r)))
            return;
        received += chunk.size();
        if (received > kMaxDocumentBytes)
            failure = QStringLiteral("the document is larger than %1 bytes").arg(kMaxDocumentBytes);
        else if (!write(chunk))
            failure = QStringLiteral("the file could not be written");
        // Aborted from the event loop: an abort here would end this coroutine inside the handler.
        if (!failure.isEmpty())
            QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto connection = QObject::connect(r, &QNetworkReply::readyRead, r, take);
    // What arrives of a document, never of an error page.
    const std::function<void(qint64, qint64)> progress = follower.progress;
    if (progress)
        QObject::connect(r, &QNetworkReply::downloadProgress, r,
                         [r, progress](qint64 got, qint64 total) {
                             if (isSuccess(statusOf(r)))
                                 progress(got, total);
                         });
    // Queued: the owner is being destroyed, and the abort resumes this coroutine. (The fetch runs
    // to here before it first waits, so an owner given is still there.)
    if (follower.owner)
        QObject::connect(follower.owner.data(), &QObject::destroyed, r, &QNetworkReply::abort,
                         Qt::QueuedConnection);
    if (!r->isFinished())
        co_await r;
    QObject::disconnect(connection);
    take();

    if (!failure.isEmpty())
        throw DocumentError(failure.toStdString());
    const int status = statusOf(r);
    if (status == 0 || isDocumentTransportError(r->error()))
        throw DocumentError(QStringLiteral("no answer from the server (%1)")
                                .arg(errorName(r->error()))
                                .toStdString());
    if (!isSuccess(status))
        throw DocumentError(QStringLiteral("HTTP status %1").arg(status).toStdString());
}

QCoro::Task<QByteArray> fetchDocumentBytes(QString address, FetchFollower follower)
{
    QByteArray bytes;
    // Made before the co_await: g++ 12 destroys a capturing lambda made within a co_await's
    // expression twice.
    const auto keep = [&bytes](const QByteArray& chunk) {
        // Room for the whole limit at once (address space only until written), as for API
        // bodies: each growth would copy the document, and for a moment hold it twice.
        if (bytes.capacity() == 0)
            bytes.reserve(static_cast<qsizetype>(kMaxDocumentBytes) + 1);
        bytes += chunk;
        return true;
    };
    co_await fetchDocument(std::move(address), keep, std::move(follower));
    bytes.squeeze(); // the room left goes back
    co_return bytes;
}

} // namespace ulvo
