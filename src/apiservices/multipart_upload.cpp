#include "apiservices/multipart_upload.h"

#include "apiservices/models/json_read.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>

namespace ulvo {

namespace {

// As browsers write names in a part's header: a quote or a line break cannot end the header.
QByteArray quotedName(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    bytes.replace('"', "%22");
    bytes.replace('\r', "%0D");
    bytes.replace('\n', "%0A");
    return '"' + bytes + '"';
}

QHttpPart textPart(const QString& name, const QString& value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=" + quotedName(name));
    part.setBody(value.toUtf8());
    return part;
}

QHttpPart filePart(const PlatformFile& file, QHttpMultiPart* form)
{
    auto* device = new QFile(file.path, form);
    if (!QFileInfo(file.path).isFile() || !device->open(QIODevice::ReadOnly))
        throw UnreadableFileError(file.name);
    if (device->size() == 0)
        throw UnreadableFileError(file.name, true);
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
                      "form-data; name=\"files\"; filename=" + quotedName(file.name));
    part.setRawHeader("Content-Type", "application/octet-stream");
    // Streamed from the file as the request goes out, never held whole in memory.
    part.setBodyDevice(device);
    return part;
}

// The "error" text of an answer's JSON object, "" when it has none.
QString errorTextOf(const QByteArray& body)
{
    if (body.isEmpty())
        return {};
    try {
        const auto data = json::parse(body);
        if (!data.is_object())
            return {};
        const json::Value error = data.value("error", json::Value());
        if (!error.is_string())
            return {};
        return QString::fromStdString(error.get<std::string>());
    } catch (const std::exception&) {
        return {};
    }
}

// The thread that sends upload bodies: their files are read there, so a busy UI thread does not
// hold a transfer back. Started on first use (from the UI thread), ended with the application.
QThread* uploadThread()
{
    static QThread* thread = nullptr;
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("ulvo-upload"));
        thread->start();
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
            delete thread;
            thread = nullptr;
        });
    }
    return thread;
}

// The caller's side of the share sent: owned by the awaiting coroutine alone, so the sending
// thread never ends it and news that lands after the outcome is dropped.
struct ShareSink {
    std::function<void(int percent)> report;
};

// What the sending thread hands over: the outcome and, without an answer, why (for the console
// line, written on the caller's thread).
struct SentUpload {
    UploadOutcome outcome;
    QString noAnswer;
};

// The outcome of a finished reply; on the sending thread.
SentUpload uploadOutcomeOf(QNetworkReply& reply, bool tooLarge)
{
    SentUpload sent;
    UploadOutcome& outcome = sent.outcome;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!(tooLarge && status.isValid()) && endedWithoutAnswer(reply)) {
        outcome.kind = UploadOutcome::Kind::NoAnswer;
        sent.noAnswer = noAnswerReason(reply);
        return sent;
    }
    outcome.statusCode = status.toInt();
    if (!tooLarge)
        outcome.body = reply.read(static_cast<qint64>(kUploadReplyLimit));
    if (outcome.statusCode >= 200 && outcome.statusCode <= 299) {
        outcome.kind = UploadOutcome::Kind::Success;
    } else {
        outcome.kind = UploadOutcome::Kind::ErrorStatus;
        outcome.errorText = errorTextOf(outcome.body);
    }
    return sent;
}

// Posts the form on the sending thread, where the client and the form already stand. The client
// goes, with the reply and the form, once the outcome is handed over.
void sendOnUploadThread(QNetworkAccessManager* client, QNetworkRequest request,
                        QHttpMultiPart* form, std::shared_ptr<QPromise<SentUpload>> promise,
                        std::weak_ptr<ShareSink> sink)
{
    QNetworkReply* reply = client->post(request, form);
    form->setParent(reply);

    // A reply larger than the limit is given up at once; its status still counts.
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [tooLarge, reply](qint64 received, qint64 total) {
                         const auto over = [](qint64 n) {
                             return n > 0 && static_cast<quint64>(n) > kUploadReplyLimit;
                         };
                         if (*tooLarge || (!over(received) && !over(total)))
                             return;
                         *tooLarge = true;
                         // Not from inside the reply's own signal.
                         QMetaObject::invokeMethod(reply, &QNetworkReply::abort,
                                                   Qt::QueuedConnection);
                     });
    // The share in whole percent, told each time it grows: at most 101 calls on the caller's side.
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                     [sink, last = -1](qint64 sent, qint64 total) mutable {
                         if (total <= 0)
                             return;
                         const int percent =
                             static_cast<int>(std::clamp<qint64>(sent * 100 / total, 0, 100));
                         if (percent <= last)
                             return;
                         last = percent;
                         QMetaObject::invokeMethod(
                             QCoreApplication::instance(),
                             [sink, percent] {
                                 if (const auto s = sink.lock(); s && s->report)
                                     s->report(percent);
                             },
                             Qt::QueuedConnection);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, client, tooLarge, promise = std::move(promise)] {
                         promise->addResult(uploadOutcomeOf(*reply, *tooLarge));
                         promise->finish();
                         client->deleteLater();
                     });
}

} // namespace

QString UploadOutcome::failureMessage() const
{
    if (kind == Kind::NoAnswer)
        return QStringLiteral("Network error or server not reachable");
    if (!errorText.isEmpty())
        return errorText;
    return QStringLiteral("An unexpected error occurred");
}

UnreadableFileError::UnreadableFileError(QString fileName, bool empty)
    : std::runtime_error(empty ? "a picked file is empty" : "a picked file cannot be read")
    , m_fileName(std::move(fileName))
    , m_empty(empty)
{
}

QString UnreadableFileError::message() const
{
    if (m_empty)
        return emptyFileMessage(m_fileName);
    return QStringLiteral("Could not read the file %1").arg(m_fileName);
}

QString emptyFileMessage(const QString& fileName)
{
    return QStringLiteral("The file %1 is empty: there is nothing in it to send").arg(fileName);
}

namespace {

// Hands the post to the sending thread. Not in a coroutine: g++ 12 destroys a capturing lambda
// made within a co_await's expression twice, so the promise would be released twice.
void startOnUploadThread(QNetworkAccessManager* client, QNetworkRequest request,
                         QHttpMultiPart* body, std::shared_ptr<QPromise<SentUpload>> promise,
                         const std::shared_ptr<ShareSink>& sink)
{
    QMetaObject::invokeMethod(
        client,
        [client, request = std::move(request), body, promise = std::move(promise),
         s = std::weak_ptr<ShareSink>(sink)]() mutable {
            sendOnUploadThread(client, std::move(request), body, std::move(promise), std::move(s));
        },
        Qt::QueuedConnection);
}

} // namespace

QCoro::Task<UploadOutcome> uploadMultipart(MultipartUpload upload)
{
    // Addressed as the other calls to the API host are.
    const RemoteDataSourceImpl api;
    ApiRequest call;
    call.method = HttpMethod::Post;
    call.path = upload.path;
    call.pathParams = upload.pathParams;
    const QUrl url = api.address(call);
    const QByteArray authorization = checkedHeaderValue(upload.authorization);

    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : upload.fields)
        form->append(textPart(name, value));
    for (const PlatformFile& file : upload.files)
        form->append(filePart(file, form.get()));

    // Not followed: a redirect would carry the token and the files to another address, so it
    // counts as an error status instead.
    QNetworkRequest request = apiRequest(url);
    request.setRawHeader("Authorization", authorization);
    // No Content-Type of our own: Qt writes "multipart/form-data" with the form's boundary.

    // A client of its own on the sending thread, where the reply reads the files as the
    // connection takes them; the form and its files go there with it.
    QThread* thread = uploadThread();
    auto* client = new QNetworkAccessManager;
    configureHttpClient(*client);
    client->moveToThread(thread);
    QHttpMultiPart* body = form.release();
    body->moveToThread(thread);

    auto promise = std::make_shared<QPromise<SentUpload>>();
    promise->start();
    QFuture<SentUpload> done = promise->future();
    const auto sink = std::make_shared<ShareSink>(ShareSink{std::move(upload.uploadProgress)});
    startOnUploadThread(client, std::move(request), body, std::move(promise), sink);

    SentUpload sent = co_await done;
    if (sent.outcome.kind == UploadOutcome::Kind::NoAnswer)
        qCWarning(lcApi).noquote() << "Upload failed:" << sent.noAnswer;
    co_return std::move(sent.outcome);
}

} // namespace ulvo
