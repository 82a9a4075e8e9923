#include "apiservices/network_service.h"

#include "app/build_settings.h"

#include <QCoroNetworkReply>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace ulvo {

namespace {

std::chrono::milliseconds& transferTimeout()
{
    static std::chrono::milliseconds timeout{0};
    return timeout;
}

[[noreturn]] void refuse(const QString& reason)
{
    throw ApiError(ApiError::Kind::Refused, 0, {}, reason);
}

// A parameter from outside stays one path segment: "/", "?" and "#" are encoded, and the
// segments that would move up or stay in place are refused.
QString encodeSegment(const QString& value)
{
    if (value == u"." || value == u"..")
        refuse(QStringLiteral("a path parameter is a dot segment"));
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString fillPath(const QString& pattern, const QStringList& params)
{
    QString out;
    qsizetype next = 0;
    qsizetype from = 0;
    for (qsizetype at = pattern.indexOf(u"{}"); at >= 0; at = pattern.indexOf(u"{}", from)) {
        if (next >= params.size())
            refuse(QStringLiteral("a path parameter is missing"));
        out += pattern.mid(from, at - from);
        out += encodeSegment(params[next++]);
        from = at + 2;
    }
    if (next != params.size())
        refuse(QStringLiteral("too many path parameters"));
    return out + pattern.mid(from);
}

bool isAbsoluteAddress(const QString& path)
{
    return path.startsWith(u"http:") || path.startsWith(u"https:");
}

// Base and path joined; behind the scheme's "//" every doubled "/" becomes one, so the base's
// closing "/" and the path's leading "/" meet, and an empty segment leaves no trace.
QString joinAddress(const QString& base, const QString& path)
{
    QString address = base + path;
    const qsizetype scheme = address.indexOf(u"://");
    const qsizetype start = scheme >= 0 ? scheme + 3 : 0;
    QString rest = address.mid(start);
    while (rest.contains(u"//"))
        rest.replace(QStringLiteral("//"), QStringLiteral("/"));
    return address.left(start) + rest;
}

QString appendQuery(QString address, const std::vector<std::pair<QString, QString>>& query)
{
    if (query.empty())
        return address;
    QStringList pairs;
    for (const auto& [key, value] : query)
        pairs << QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' +
                                     QUrl::toPercentEncoding(value));
    return address + (address.contains(u'?') ? u'&' : u'?') + pairs.join(u'&');
}

QUrl finalUrl(const QString& baseUrl, const ApiRequest& spec)
{
    const QString path = fillPath(spec.path, spec.pathParams);
    QString address = isAbsoluteAddress(path) ? path : joinAddress(baseUrl, path);
    address = appendQuery(std::move(address), spec.query);
    const QUrl url =
        QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode).adjusted(QUrl::NormalizePathSegments);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http"))
        refuse(QStringLiteral("not an http(s) address"));
    return url;
}

bool isJsonContentType(const QByteArray& contentType)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int effectivePort(const QUrl& url)
{
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           effectivePort(a) == effectivePort(b);
}

// The error's name only: Qt's error texts carry the address.
QString networkErrorName(QNetworkReply::NetworkError error)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return QStringLiteral("no answer from the server (%1)")
        .arg(name ? QString::fromLatin1(name) : QString::number(error));
}

// Connection, proxy and cancel errors; the others only echo an HTTP status.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

struct DeleteLater {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

QNetworkReply* issue(QNetworkAccessManager& client, const QNetworkRequest& request,
                     HttpMethod method, const QByteArray& payload)
{
    switch (method) {
    case HttpMethod::Get:
        return client.get(request);
    case HttpMethod::Delete:
        return client.deleteResource(request);
    case HttpMethod::Post:
        return client.post(request, payload);
    }
    return nullptr;
}

} // namespace

std::shared_ptr<QNetworkAccessManager> createHttpClient()
{
    auto client = std::make_shared<QNetworkAccessManager>();
    client->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    client->setTransferTimeout(static_cast<int>(transferTimeout().count()));
    return client;
}

void setHttpClientTransferTimeout(std::chrono::milliseconds timeout)
{
    transferTimeout() = timeout;
}

NetworkServiceImpl::NetworkServiceImpl(std::shared_ptr<QNetworkAccessManager> client,
                                       std::optional<QString> baseUrl)
    : m_client(std::move(client))
    , m_baseUrl(std::move(baseUrl))
{
}

QString NetworkServiceImpl::combineBaseUrls(const QString& clientBaseUrl,
                                            const std::optional<QString>& baseUrl)
{
    if (!baseUrl || baseUrl->trimmed().isEmpty())
        return clientBaseUrl;
    const QUrl url(*baseUrl);
    if (url.isRelative())
        return QUrl(clientBaseUrl).resolved(url).toString(QUrl::FullyEncoded);
    return url.toString(QUrl::FullyEncoded);
}

QString NetworkServiceImpl::hostBaseUrl(HostKind host) const
{
    const BuildSettings& settings = BuildSettings::current();
    switch (host) {
    case HostKind::Api:
        return combineBaseUrls(QString(), m_baseUrl);
    case HostKind::Legacy:
        return settings.legacyBaseUrl;
    case HostKind::Video:
        return settings.videoBaseUrl;
    }
    return {};
}

QCoro::Task<NetworkServiceImpl::RawAnswer>
NetworkServiceImpl::send(std::shared_ptr<QNetworkAccessManager> client, QString baseUrl,
                         ApiRequest spec)
{
    QUrl url = finalUrl(baseUrl, spec);
    const QUrl origin = url;

    std::optional<QByteArray> authorization;
    if (spec.authorization && spec.host != HostKind::Legacy) {
        const QByteArray value = spec.authorization->toUtf8();
        // Qt writes header values as they are: a line break would start a header of its own.
        if (value.contains('\r') || value.contains('\n') || value.contains('\0'))
            refuse(QStringLiteral("the Authorization value holds a line break"));
        // Kept non-null so that an empty value is still sent as an empty header.
        authorization = value.isNull() ? QByteArray("", 0) : value;
    }

    HttpMethod method = spec.method;
    bool hasBody = method == HttpMethod::Post && spec.body.has_value();
    QByteArray payload =
        hasBody ? QByteArray::fromStdString(
                      spec.body->dump(-1, ' ', false, json::Json::error_handler_t::replace))
                : QByteArray();

    for (int redirects = 0;; ++redirects) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        if (authorization && sameOrigin(origin, url))
            request.setRawHeader("Authorization", *authorization);
        if (hasBody)
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));

        std::unique_ptr<QNetworkReply, DeleteLater> reply(
            issue(*client, request, method, payload));
        co_await reply.get();

        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!statusAttribute.isValid() || isTransportError(reply->error()))
            throw ApiError(ApiError::Kind::Connection, 0, {}, networkErrorName(reply->error()));
        const int status = statusAttribute.toInt();
        QByteArray body = reply->readAll();

        if (isRedirect(status) && reply->hasRawHeader("Location")) {
            if (redirects == maxRedirects)
                throw ApiError(ApiError::Kind::Redirect, status, body,
                               QStringLiteral("too many redirects"));
            const QUrl next = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
            if (!next.isValid() || (next.scheme() != u"https" && next.scheme() != u"http"))
                throw ApiError(ApiError::Kind::Redirect, status, body,
                               QStringLiteral("redirect to an address that is not http(s)"));
            if (url.scheme() == u"https" && next.scheme() == u"http")
                throw ApiError(ApiError::Kind::Redirect, status, body,
                               QStringLiteral("redirect from https to http"));
            // As browsers do: a 303, and a 301 or 302 after a POST, continue as a GET.
            if (status == 303 || ((status == 301 || status == 302) && method == HttpMethod::Post)) {
                method = HttpMethod::Get;
                hasBody = false;
                payload.clear();
            }
            url = next;
            continue;
        }

        if (status < 200 || status > 299)
            throw ApiError(ApiError::Kind::Status, status, body,
                           QStringLiteral("HTTP status %1").arg(status));
        if (!isJsonContentType(reply->rawHeader("Content-Type")))
            throw ApiError(ApiError::Kind::NotJson, status, body,
                           QStringLiteral("the answer is not JSON"));
        json::Json data;
        try {
            data = json::parse(body);
        } catch (const json::ReadError&) {
            throw ApiError(ApiError::Kind::NotJson, status, body,
                           QStringLiteral("the answer is not valid JSON"));
        }
        if (!data.is_object())
            throw ApiError(ApiError::Kind::NotObject, status, body,
                           QStringLiteral("the answer is not a JSON object"));

        RawAnswer answer;
        answer.response.statusCode = status;
        answer.response.data = std::move(data);
        answer.response.headers = reply->rawHeaderPairs();
        answer.body = std::move(body);
        co_return answer;
    }
}

QCoro::Task<ServiceReply<GenericOpenFileResponseModel>>
NetworkServiceImpl::getDocumentUrl(QString docId, QString docType,
                                   std::optional<QString> authorization)
{
    return request<GenericOpenFileResponseModel>({.path = QStringLiteral("/generic/open-file"),
                                                  .query = {{QStringLiteral("docId"), docId},
                                                            {QStringLiteral("docType"), docType}},
                                                  .authorization = authorization});
}

QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
NetworkServiceImpl::deleteTimeTable(std::int64_t timeTableId, std::optional<QString> authorization)
{
    return request<DeleteAssignmentResponseModel>({.method = HttpMethod::Delete,
                                                   .path = QStringLiteral("/generic/delete-timetable/{}"),
                                                   .pathParams = {QString::number(timeTableId)},
                                                   .authorization = authorization});
}

QCoro::Task<ServiceReply<LiveClassPreviewResponseModel>>
NetworkServiceImpl::getRoomPreviewData(QString roomId, std::optional<QString> authorization)
{
    return request<LiveClassPreviewResponseModel>(
        {.path = QStringLiteral("/schedule-live-class/get-details/{}"),
         .pathParams = {roomId},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<VideoResponseModel>>
NetworkServiceImpl::getVideoPlayUrl(QString assetId, VideoRequestModel request,
                                    std::optional<QString> authorization)
{
    return this->request<VideoResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Video,
         .path = QStringLiteral("/api/v1/{}/assets/{}/access_tokens/"),
         .pathParams = {BuildSettings::current().videoOrgCode, assetId},
         .body = request.toJson(),
         .authorization = authorization});
}

} // namespace ulvo
