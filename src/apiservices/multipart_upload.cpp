#include "apiservices/multipart_upload.h"

#include "apiservices/models/json_read.h"
#include "apiservices/remote_data_source.h"
#include "base/delete_later.h"
#include "base/logging.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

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

// The reply is the client's child and resumes this task from its own signals: the client may
// end only once control is back in the event loop.
struct ReleaseLater {
    std::shared_ptr<QNetworkAccessManager> client;
    ~ReleaseLater()
    {
        QTimer::singleShot(0, [held = std::move(client)] {});
    }
};

} // namespace

QString UploadOutcome::failureMessage() const
{
    if (kind == Kind::NoAnswer)
        return QStringLiteral("Network error or server not reachable");
    if (!errorText.isEmpty())
        return errorText;
    return QStringLiteral("An unexpected error occurred");
}

UnreadableFileError::UnreadableFileError(QString fileName)
    : std::runtime_error("a picked file cannot be read")
    , m_fileName(std::move(fileName))
{
}

QString UnreadableFileError::message() const
{
    return QStringLiteral("Could not read the file %1").arg(m_fileName);
}

QCoro::Task<UploadOutcome> uploadMultipart(MultipartUpload upload)
{
    // The shared HTTP client, addressed as the other calls to the API host are.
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

    const ReleaseLater keep{api.client()};
    std::unique_ptr<QNetworkReply, DeleteLater> reply(keep.client->post(request, form.get()));
    form.release()->setParent(reply.get());

    // A reply larger than the limit is given up at once; its status still counts.
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [tooLarge, r = reply.get()](qint64 received, qint64 total) {
                         const auto over = [](qint64 n) {
                             return n > 0 && static_cast<quint64>(n) > kUploadReplyLimit;
                         };
                         if (*tooLarge || (!over(received) && !over(total)))
                             return;
                         *tooLarge = true;
                         // Not from inside the reply's own signal.
                         QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
                     });
    co_await reply.get();

    UploadOutcome outcome;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!(*tooLarge && status.isValid()) && endedWithoutAnswer(*reply)) {
        qCWarning(lcApi).noquote() << "Upload failed:" << noAnswerReason(*reply);
        outcome.kind = UploadOutcome::Kind::NoAnswer;
        co_return outcome;
    }
    outcome.statusCode = status.toInt();
    if (!*tooLarge)
        outcome.body = reply->read(static_cast<qint64>(kUploadReplyLimit));
    if (outcome.statusCode >= 200 && outcome.statusCode <= 299) {
        outcome.kind = UploadOutcome::Kind::Success;
    } else {
        outcome.kind = UploadOutcome::Kind::ErrorStatus;
        outcome.errorText = errorTextOf(outcome.body);
    }
    co_return outcome;
}

} // namespace ulvo
