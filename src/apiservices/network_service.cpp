/*
 * Turns the description of a backend call into an HTTP exchange and brings back status, headers
 * and body bytes, or throws an ApiError whose kind tells what went wrong. The endpoint methods
 * fill an ApiRequest (verb, host, path pattern, parameters, body, token) and hand it to request(),
 * naming the model they expect. finalUrl() builds the address, and send() drives the exchange: it
 * follows redirects itself under one deadline and one size limit, and tells BackendReach whether
 * the server answered. apiRequest() turns Qt's own redirect handling off, which send() depends on
 * to decide at each hop whether the Authorization header and the body may go along.
 */
#include "apiservices/network_service.h"

#include "apiservices/backend_reach.h"
#include "apiservices/reply_reader.h"
#include "base/build_settings.h"
#include "base/delete_later.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QMetaEnum>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>

namespace ulvo {

namespace {

// Status 0 and an empty body tell the catcher that there was no exchange. A lambda inside send()
// bears the same name and hides this function there; that one does not throw.
[[noreturn]] void refuse(const QString& reason)
{
    throw ApiError(ApiError::Kind::Refused, 0, {}, reason);
}

// A parameter from outside stays one path segment: "/", "?" and "#" are encoded, and the
// segments that would move up or stay in place are refused.
QString encodeSegment(const QString& value)
{
    // Encoding cannot neutralise these two, because "." is an unreserved character and stays as it
    // is. finalUrl() normalises the path later, so ".." in "/lecture/get-lecture-by-id/{}" would
    // end up as "/lecture/".
    if (value == u"." || value == u"..")
        refuse(QStringLiteral("a path parameter is a dot segment"));
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Fills the placeholders from left to right and insists that their number matches the parameters.
// "/lecture/get-all-lecture/{}/{}" with "a b" and "x/y" gives
// "/lecture/get-all-lecture/a%20b/x%2Fy". An empty parameter is accepted here and leaves "//",
// which joinAddress() then folds into one "/".
QString fillPath(const QString& pattern, const QStringList& params)
{
    QString out;
    qsizetype next = 0;
    qsizetype from = 0;
    // The search runs over the pattern, not over the output, so text that came in with a parameter
    // is never taken for a placeholder.
    for (qsizetype at = pattern.indexOf(u"{}"); at >= 0; at = pattern.indexOf(u"{}", from)) {
        if (next >= params.size())
            refuse(QStringLiteral("a path parameter is missing"));
        out += pattern.mid(from, at - from);
        out += encodeSegment(params[next++]);
        // Steps over the two characters of "{}".
        from = at + 2;
    }
    // A surplus parameter means that pattern and caller disagree; without this check the value
    // would be dropped silently and another resource addressed.
    if (next != params.size())
        refuse(QStringLiteral("too many path parameters"));
    return out + pattern.mid(from);
}

// Tested on the filled path, yet a parameter cannot by itself turn a relative path into an
// absolute one, since its ":" has become "%3A". The comparison is case-sensitive: "HTTP:" counts
// as relative and is joined to the base.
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
    // Without a scheme the folding starts at the first character; with one it starts behind "://",
    // whose own "//" must survive.
    const qsizetype start = scheme >= 0 ? scheme + 3 : 0;
    QString rest = address.mid(start);
    // One pass is not enough for longer runs: "////" becomes "//" in the first pass and "/" in the
    // second. Each pass shortens the text, so the loop ends.
    while (rest.contains(u"//"))
        rest.replace(QStringLiteral("//"), QStringLiteral("/"));
    return address.left(start) + rest;
}

// Adds the pairs in the given order. Keys and values are encoded, so a value cannot open a pair of
// its own: id "a&b" becomes "id=a%26b". An address that already holds a "?" is continued with "&";
// path parameters cannot cause that by accident, because their "?" is encoded.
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

// Parameters are encoded before the parts are joined and parsed, so that "/" or "?" inside a value
// no longer has a meaning when QUrl splits the address. An absolute path replaces the base
// altogether and skips the folding of "//". With an empty base a relative path ends without a
// scheme and is refused below.
QUrl finalUrl(const QString& baseUrl, const ApiRequest& call)
{
    const QString path = fillPath(call.path, call.pathParams);
    QString address = isAbsoluteAddress(path) ? path : joinAddress(baseUrl, path);
    address = appendQuery(std::move(address), call.query);
    // The text is already percent-encoded, hence fromEncoded(): "%2F" in a parameter stays "%2F".
    // Strict mode makes a malformed address invalid instead of letting Qt repair it into a
    // different one.
    const QUrl url =
        QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode).adjusted(QUrl::NormalizePathSegments);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http"))
        refuse(QStringLiteral("not an http(s) address"));
    return url;
}

// Looks at the media type alone: "Application/JSON; charset=utf-8" and "application/problem+json"
// both pass. An absent header arrives as an empty array, for which split() still yields one
// element, so first() has something to return and the answer is false.
bool isJsonContentType(const QByteArray& contentType)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

// Only the codes that send() can follow. Others in the 3xx range, such as 300 or 304, fall through
// to its status check and end as an error.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Makes an address that spells out its default port equal to one that leaves it out: https with
// ":443" and https without a port both give 443.
int effectivePort(const QUrl& url)
{
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

// Decides whether the Authorization header and a request body may go to an address, so all three
// parts must match; http and https on the same host are different origins.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           effectivePort(a) == effectivePort(b);
}

// The error's name only: Qt's error texts carry the address.
QString networkErrorName(QNetworkReply::NetworkError error)
{
    // valueToKey() returns null for a value without an enumerator; the message then carries the
    // number.
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return QStringLiteral("no answer from the server (%1)")
        .arg(name ? QString::fromLatin1(name) : QString::number(error));
}

// Connection, proxy and cancel errors; the others only echo an HTTP status.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Relies on the order of Qt's enumeration, where connection and proxy errors come before
    // ContentAccessDenied and content and server errors from there on. A 404 sets
    // ContentNotFoundError, which lies above the border, so its status is still treated as an
    // answer.
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// The payload is used for Post only. send() uses the returned reply without a null check, so a new
// HttpMethod needs its own case here.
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

// Takes no cookie and offers none.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

} // namespace

void configureHttpClient(QNetworkAccessManager& client)
{
    // The client takes ownership of the jar. Qt's default jar would keep the cookies of one answer
    // and send them with later requests, tying calls on a shared client together.
    client.setCookieJar(new NoCookieJar(&client));
    // Qt's transfer time-out restarts with every byte: only a silent server trips it.
    client.setTransferTimeout(static_cast<int>(BuildSettings::current().transferTimeout.count()));
}

// The caller owns this client alone; it should be used on the thread that created it, as Qt
// requires of a QNetworkAccessManager.
std::shared_ptr<QNetworkAccessManager> createHttpClient()
{
    auto client = std::make_shared<QNetworkAccessManager>();
    configureHttpClient(*client);
    return client;
}

// The common settings of an API request, without token or content type, which the caller adds.
QNetworkRequest apiRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // A 3xx comes back as an ordinary answer, so that send() can examine the target before
    // anything is sent there.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Loading and saving are both switched off: an answer is neither served from a cache nor left
    // in one, even if the client has been given a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Set on the request as well, so the limit on silence also holds for a client that did not go
    // through configureHttpClient().
    request.setTransferTimeout(static_cast<int>(BuildSettings::current().transferTimeout.count()));
    return request;
}

std::shared_ptr<QNetworkAccessManager> sharedHttpClient()
{
    // Owned by the application, so it ends before Qt does; a reply keeps no reference of its own.
    static QPointer<QNetworkAccessManager> shared;
    QCoreApplication* app = QCoreApplication::instance();
    // A QNetworkAccessManager must not be used from another thread than its own, so other threads,
    // and callers without an application object, get a client of their own. It also means that the
    // static pointer is read and written on the application's thread only and needs no lock.
    if (!app || QThread::currentThread() != app->thread())
        return createHttpClient();
    // The QPointer turns null when the application deletes the client, so a later application
    // object gets a new one instead of a dangling pointer.
    if (!shared) {
        shared = new QNetworkAccessManager(app);
        configureHttpClient(*shared);
    }
    // The deleter does nothing because the application is the owner; a normal shared_ptr would
    // destroy the client for all as soon as the first caller let go of it.
    return std::shared_ptr<QNetworkAccessManager>(shared.data(), [](QNetworkAccessManager*) {});
}

NetworkServiceImpl::NetworkServiceImpl(std::shared_ptr<QNetworkAccessManager> client,
                                       std::optional<QString> baseUrl)
    : m_client(std::move(client))
    , m_baseUrl(std::move(baseUrl))
{
}

// An absent or blank second address leaves the first, a relative one is resolved against it, and
// an absolute one replaces it. Resolution follows the URL rules, so the closing "/" matters: base
// path "/a/" with "v2/" gives "/a/v2/", while "/a" with "v2/" gives "/v2/".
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

// The API address comes from the constructor, the other two from the build settings. For the API
// there is no base to resolve against, so m_baseUrl has to be absolute: with a missing or relative
// one, finalUrl() refuses relative paths for want of a scheme.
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

// Performs one call from first request to final answer, redirects included. The parameters are
// taken by value because the coroutine is suspended at co_await and references to the caller's
// temporaries could dangle by then. Failures reach the caller as ApiError when it awaits the task.
QCoro::Task<NetworkServiceImpl::RawAnswer>
NetworkServiceImpl::send(std::shared_ptr<QNetworkAccessManager> client, QString baseUrl,
                         ApiRequest call)
{
    QUrl url = finalUrl(baseUrl, call);
    // Stays at the first address while url moves from hop to hop. The header goes by this origin,
    // not by the previous hop: on a way from A to B and back to A it is sent, left out, and sent
    // again.
    const QUrl origin = url;

    // Stays without a value when the caller gave no token or the call goes to the legacy host; no
    // hop then carries the header, not even an empty one.
    std::optional<QByteArray> authorization;
    if (call.authorization && call.host != HostKind::Legacy) {
        const QByteArray value = call.authorization->toUtf8();
        // Qt writes header values as they are: a line break would start a header of its own.
        if (value.contains('\r') || value.contains('\n') || value.contains('\0'))
            refuse(QStringLiteral("the Authorization value holds a line break"));
        // Kept non-null so that an empty value is still sent as an empty header.
        authorization = value.isNull() ? QByteArray("", 0) : value;
    }

    const BuildSettings& settings = BuildSettings::current();
    // Copied before the first suspension, so one limit holds for all hops of this call.
    const std::size_t limit = settings.httpReplyLimit;
    // The whole exchange, redirects included, has this long; silence alone is Qt's time-out.
    const auto requestTimeout = settings.requestTimeout;
    // Fixed once, outside the loop; a chain of slow redirects cannot win new time with each hop.
    const auto deadline = std::chrono::steady_clock::now() + requestTimeout;
    HttpMethod method = call.method;
    // A body given with Get or Delete is ignored, and a Post without one is sent with an empty
    // payload and no JSON content type.
    bool hasBody = method == HttpMethod::Post && call.body.has_value();
    // Compact output. With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the
    // default handler would throw a JSON exception instead.
    QByteArray payload = hasBody ? QByteArray::fromStdString(call.body->dump(
                                       -1, ' ', false, json::Json::error_handler_t::replace))
                                 : QByteArray();

    // One pass is one request. Only a followed redirect starts another; the other ways out return
    // or throw. With maxRedirects at N, at most N + 1 requests are sent.
    for (int redirects = 0;; ++redirects) {
        // A new request for each hop, so that an Authorization header set for the first origin is
        // not carried along to another.
        QNetworkRequest request = apiRequest(url);
        if (authorization && sameOrigin(origin, url))
            request.setRawHeader("Authorization", *authorization);
        if (hasBody)
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));

        std::unique_ptr<QNetworkReply, DeleteLater> reply(issue(*client, request, method, payload));
        QNetworkReply* r = reply.get();
        // Without a bound Qt would go on collecting the answer in memory by itself, and the size
        // limit below would only cover what has been read out.
        r->setReadBufferSize(kReplyReadBuffer);
        // Shared with the handler, so the flag lives as long as the connection does, whichever of
        // the reply and this scope goes first.
        auto timedOut = std::make_shared<bool>(false);
        // A time-out of 0 switches the overall deadline off; only the transfer time-out is left
        // then.
        if (requestTimeout.count() > 0) {
            // What earlier hops have left over: with 30 s in total and 12 s used, this hop gets 18
            // s. Rounded up, so that a remaining 0.4 ms counts as 1 ms and not as none.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // A child of the reply, so it disappears together with it and cannot fire into a later
            // hop.
            auto* timer = new QTimer(r);
            timer->setSingleShot(true);
            QObject::connect(timer, &QTimer::timeout, r, [timedOut, r] {
                *timedOut = true;
                // The flag has to be set before this: abort() makes the reply finish, which can
                // resume the coroutine at once, and the flag is what tells the deadline from other
                // cancellations.
                r->abort();
            });
            // When the deadline has already passed, the remainder is negative; 0 makes the timer
            // fire on the next turn of the event loop.
            timer->start(std::max(left, std::chrono::milliseconds(0)));
        }

        // The body is taken as it arrives and given up as soon as the announced or received
        // size passes the limit. Once refused it is read no further, so Qt's bounded buffer
        // stops the connection until the abort lands.
        auto body = std::make_shared<QByteArray>();
        auto tooLarge = std::make_shared<bool>(false);
        // Only marks and aborts, since an exception must not leave a Qt signal handler; the error
        // is thrown after co_await. It may be called repeatedly, by progress and by reading, but
        // acts once. The bytes received so far are released right away.
        const auto refuse = [tooLarge, body, r] {
            if (*tooLarge)
                return;
            *tooLarge = true;
            *body = QByteArray();
            // Not from inside the reply's own signal: Qt reports it twice.
            QMetaObject::invokeMethod(
                r, [r] { r->abort(); }, Qt::QueuedConnection);
        };
        // Qt reports an unknown total as -1. Without the test for n > 0 the cast would turn it
        // into a huge number, and an answer without an announced length would be refused.
        const auto over = [limit](qint64 n) { return n > 0 && static_cast<quint64>(n) > limit; };
        // The announced total allows an oversized answer to be refused before its body has been
        // read.
        QObject::connect(r, &QNetworkReply::downloadProgress, r,
                         [refuse, over](qint64 received, qint64 total) {
                             if (over(received) || over(total))
                                 refuse();
                         });
        const auto take = [r, body, tooLarge, refuse, limit] {
            if (*tooLarge)
                return;
            // Room for the whole limit at once (address space only until written): growing
            // would copy the body, and both copies together would pass the limit.
            if (body->capacity() == 0)
                body->reserve(static_cast<qsizetype>(limit) + 1);
            // One byte more than the limit is enough to know that it is passed. With a limit of
            // 1000 and 990 bytes held, at most 11 are read: 1001 is refused, while exactly 1000 is
            // still accepted.
            const qint64 room = static_cast<qint64>(limit) + 1 - body->size();
            body->append(r->read(std::min(r->bytesAvailable(), room)));
            if (static_cast<quint64>(body->size()) > limit)
                refuse();
        };
        QObject::connect(r, &QNetworkReply::readyRead, r, take);
        co_await r;
        // Fetches what is still in the buffer after the last readyRead; without it the end of the
        // body could be missing.
        take();
        // Both this and the time-out must be checked before the reply's error: each of them aborts
        // the reply, which would then pass for a lost connection. An oversized answer is reported
        // to BackendReach neither as an answer nor as silence.
        if (*tooLarge)
            throw ApiError(
                ApiError::Kind::TooLarge, 0, {},
                QStringLiteral("the answer is larger than the limit of %1 bytes").arg(limit));
        // Applies even if a status had arrived, since the body was cut off by the abort.
        if (*timedOut) {
            BackendReach::instance().noAnswer(url);
            throw ApiError(ApiError::Kind::Connection, 0, {},
                           QStringLiteral("no complete answer from the server within %1 ms")
                               .arg(requestTimeout.count()));
        }

        const QVariant statusAttribute = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // The status alone does not prove a complete answer: a connection lost in the middle of
        // the body leaves a valid status together with a transport error.
        if (!statusAttribute.isValid() || isTransportError(r->error())) {
            BackendReach::instance().noAnswer(url);
            throw ApiError(ApiError::Kind::Connection, 0, {}, networkErrorName(r->error()));
        }
        // A server that replies with 500 or a redirect has been reached too, so this comes before
        // the status is judged.
        BackendReach::instance().answered(url);
        const int status = statusAttribute.toInt();
        QByteArray bodyBytes = std::move(*body);
        // Gives back the room reserved for the whole limit; otherwise a short answer would hold on
        // to limit + 1 bytes of capacity for as long as it is kept.
        bodyBytes.squeeze();

        // A redirect status without a Location has nowhere to lead and ends as a Status error
        // further down.
        if (isRedirect(status) && r->hasRawHeader("Location")) {
            if (redirects == maxRedirects)
                throw ApiError(ApiError::Kind::Redirect, status, bodyBytes,
                               QStringLiteral("too many redirects"));
            // Location may be relative; it is resolved against the address that sent it, not
            // against the first one.
            const QUrl next = url.resolved(QUrl::fromEncoded(r->rawHeader("Location")));
            if (!next.isValid() || (next.scheme() != u"https" && next.scheme() != u"http"))
                throw ApiError(ApiError::Kind::Redirect, status, bodyBytes,
                               QStringLiteral("redirect to an address that is not http(s)"));
            // Only the step down is refused. From http to https is allowed, but it is a change of
            // origin, so the token stays behind and a request with a body is stopped below.
            if (url.scheme() == u"https" && next.scheme() == u"http")
                throw ApiError(ApiError::Kind::Redirect, status, bodyBytes,
                               QStringLiteral("redirect from https to http"));
            // The body (a password, a service key) is never replayed to, nor dropped for,
            // another origin.
            if (hasBody && !sameOrigin(origin, next))
                throw ApiError(
                    ApiError::Kind::Redirect, status, bodyBytes,
                    QStringLiteral("redirect of a request with a body to another origin"));
            // As browsers do: a 303, and a 301 or 302 after a POST, continue as a GET.
            if (status == 303 || ((status == 301 || status == 302) && method == HttpMethod::Post)) {
                // 307 and 308 keep method and body, and so does a Delete after 301 or 302. Once
                // the body is gone, later hops may leave the origin, though without the
                // Authorization header.
                method = HttpMethod::Get;
                hasBody = false;
                payload.clear();
            }
            url = next;
            continue;
        }

        // The body goes along in the error, so the caller can still read what the server said.
        if (status < 200 || status > 299)
            throw ApiError(ApiError::Kind::Status, status, bodyBytes,
                           QStringLiteral("HTTP status %1").arg(status));
        // Judges the header only; whether the bytes parse is not tested here. A success without a
        // Content-Type, such as a bare 204, ends as NotJson too.
        if (!isJsonContentType(r->rawHeader("Content-Type")))
            throw ApiError(ApiError::Kind::NotJson, status, bodyBytes,
                           QStringLiteral("the answer is not JSON"));

        RawAnswer answer;
        answer.status = status;
        answer.headers = r->rawHeaderPairs();
        answer.body = std::move(bodyBytes);
        answer.limit = limit;
        co_return answer;
    }
}

QCoro::Task<ServiceReply<GenericOpenFileResponseModel>>
NetworkServiceImpl::getDocumentUrl(QString docId, QString docType,
                                   std::optional<QString> authorization)
{
    // Fields that are not named keep ApiRequest's defaults. Designated initialisers must follow
    // the order in which the struct declares its fields, so a new one cannot be added at just any
    // place in these lists.
    return request<GenericOpenFileResponseModel>(
        {.path = QStringLiteral("/generic/open-file"),
         .query = {{QStringLiteral("docId"), docId}, {QStringLiteral("docType"), docType}},
         .authorization = authorization});
}

// The response model is shared with deleteAssignment() and deleteStudentFeedback(); a change to it
// affects all three.
QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
NetworkServiceImpl::deleteTimeTable(std::int64_t timeTableId, std::optional<QString> authorization)
{
    return request<DeleteAssignmentResponseModel>(
        {.method = HttpMethod::Delete,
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
    // The parameter named request hides the member template of the same name, hence this->. The
    // same holds for the other methods that take a request model.
    return this->request<VideoResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Video,
         .path = QStringLiteral("/api/v1/{}/assets/{}/access_tokens/"),
         .pathParams = {BuildSettings::current().videoOrgCode, assetId},
         .body = request.toJson(),
         .authorization = authorization});
}

// Like the other legacy calls it takes no token, and send() would not pass one on to that host.
// What the server needs travels in the JSON body, so send() refuses a redirect to another origin.
QCoro::Task<ServiceReply<LoginResponseModel>>
NetworkServiceImpl::deviceLogin(DeviceLoginRequestModel request)
{
    return this->request<LoginResponseModel>({.method = HttpMethod::Post,
                                              .host = HostKind::Legacy,
                                              .path = QStringLiteral("/webservices/apis/login_app"),
                                              .body = request.toJson()});
}

// Posts to the login path and is answered with a LoginResponseModel, just as deviceLogin() is; no
// separate endpoint for checking a token is involved.
QCoro::Task<ServiceReply<LoginResponseModel>>
NetworkServiceImpl::doesTokenValid(LoginRequestModel request)
{
    return this->request<LoginResponseModel>({.method = HttpMethod::Post,
                                              .host = HostKind::Legacy,
                                              .path = QStringLiteral("/webservices/apis/login"),
                                              .body = request.toJson()});
}

QCoro::Task<ServiceReply<LoginResponseModel>>
NetworkServiceImpl::forgotPassword(ForgotPasswordRequestModel request)
{
    return this->request<LoginResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Legacy,
         .path = QStringLiteral("/webservices/apis/forgot_app"),
         .body = request.toJson()});
}

QCoro::Task<ServiceReply<AllSubjectsResponseModel>>
NetworkServiceImpl::getAllSubjects(AllSubjectsRequestModel request)
{
    return this->request<AllSubjectsResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Legacy,
         .path = QStringLiteral("/webservices/apis/subjects"),
         .body = request.toJson()});
}

// Shares both models with getAllTopics(); only the path decides which list comes back.
QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
NetworkServiceImpl::getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request)
{
    return this->request<PhysicsCourseTopicsResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Legacy,
         .path = QStringLiteral("/webservices/apis/chapters"),
         .body = request.toJson()});
}

QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
NetworkServiceImpl::getAllTopics(PhysicsCourseTopicsRequestModel request)
{
    return this->request<PhysicsCourseTopicsResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Legacy,
         .path = QStringLiteral("/webservices/apis/all_topics"),
         .body = request.toJson()});
}

QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
NetworkServiceImpl::getAllTopicsByChapter(AllTopicsForChapterRequestModel request)
{
    // The closing "/" belongs to the path and survives joinAddress(), which folds only doubled
    // ones.
    return this->request<PhysicsCourseTopicsResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Legacy,
         .path = QStringLiteral("/webservices/apis/topics/"),
         .body = request.toJson()});
}

QCoro::Task<ServiceReply<AllTopicsForSubjectResponseModel>>
NetworkServiceImpl::getAllTopicsForSubject(AllTopicsForSubjectRequestModel request)
{
    return this->request<AllTopicsForSubjectResponseModel>(
        {.method = HttpMethod::Post,
         .host = HostKind::Legacy,
         .path = QStringLiteral("/webservices/apis/subject_wise_topics"),
         .body = request.toJson()});
}

// Needs no token, although it goes to the API host like the calls that take one.
QCoro::Task<ServiceReply<VersionControlResponseModel>>
NetworkServiceImpl::checkIsNewVersionAvailable(VersionControlRequestModel request)
{
    return this->request<VersionControlResponseModel>(
        {.method = HttpMethod::Post,
         .path = QStringLiteral("/generic/get-version-update"),
         .body = request.toJson()});
}

QCoro::Task<ServiceReply<RatingTopicResponseModel>>
NetworkServiceImpl::postTopicRating(RatingTopicRequestModel request,
                                    std::optional<QString> authorization)
{
    return this->request<RatingTopicResponseModel>(
        {.method = HttpMethod::Post,
         .path = QStringLiteral("/generic/create-feedback"),
         .body = request.toJson(),
         .authorization = authorization});
}

QCoro::Task<ServiceReply<TimeTableResponseDataModel>>
NetworkServiceImpl::getAllTimeTable(std::optional<QString> authorization)
{
    return request<TimeTableResponseDataModel>(
        {.path = QStringLiteral("/generic/get-all-timetable"), .authorization = authorization});
}

QCoro::Task<ServiceReply<ExamPortalResponseModel>>
NetworkServiceImpl::getExamPortalToken(std::optional<QString> authorization)
{
    return request<ExamPortalResponseModel>(
        {.path = QStringLiteral("/generic/get-exam-token"), .authorization = authorization});
}

QCoro::Task<ServiceReply<LatestCompletedClassesResponseModel>>
NetworkServiceImpl::getLatestCompletedClasses(std::optional<QString> authorization)
{
    return request<LatestCompletedClassesResponseModel>(
        {.path = QStringLiteral("/generic/latest-completed-live-classroom"),
         .authorization = authorization});
}

QCoro::Task<ServiceReply<RatingFeedbackRatingDetailResponseModel>>
NetworkServiceImpl::getTopicFeedbackRatingDetail(QString topicId,
                                                 std::optional<QString> authorization)
{
    return request<RatingFeedbackRatingDetailResponseModel>(
        {.path = QStringLiteral("/generic/topic-feedback-rating-details/{}"),
         .pathParams = {topicId},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<AllLecturesForUpcomingResponseModel>>
NetworkServiceImpl::getAllUpcomingClasses(std::optional<QString> authorization)
{
    return request<AllLecturesForUpcomingResponseModel>(
        {.path = QStringLiteral("/schedule-live-class/get-all"), .authorization = authorization});
}

QCoro::Task<ServiceReply<AllCalendarScheduledDataModel>>
NetworkServiceImpl::getAllCalendarData(std::optional<QString> authorization)
{
    return request<AllCalendarScheduledDataModel>(
        {.path = QStringLiteral("/schedule-live-class/get-all-calender-data"),
         .authorization = authorization});
}

QCoro::Task<ServiceReply<AllLecturesForCourseResponseModel>>
NetworkServiceImpl::getAllLecturesForCourse(QString classType, QString classLevel,
                                            std::optional<QString> authorization)
{
    return request<AllLecturesForCourseResponseModel>(
        {.path = QStringLiteral("/lecture/get-all-lecture/{}/{}"),
         .pathParams = {classType, classLevel},
         .authorization = authorization});
}

// The topic is put into the path as text, which works because it is encoded: "Heat/Work 1" travels
// as "Heat%2FWork%201" and remains one segment.
QCoro::Task<ServiceReply<AllLecturesForTopicResponseModel>>
NetworkServiceImpl::getAllLectureByTopic(QString topic, QString lectureKind,
                                         std::optional<QString> authorization)
{
    return request<AllLecturesForTopicResponseModel>(
        {.path = QStringLiteral("/lecture/get-lecture-by-topic-name/{}/{}"),
         .pathParams = {topic, lectureKind},
         .authorization = authorization});
}

// The value is used as a lecture id, whatever the method's name says about rooms.
QCoro::Task<ServiceReply<LectureDetailByRoomIdResponseModel>>
NetworkServiceImpl::getLecturesDetailByRoomId(QString lectureId,
                                              std::optional<QString> authorization)
{
    return request<LectureDetailByRoomIdResponseModel>(
        {.path = QStringLiteral("/lecture/get-lecture-by-id/{}"),
         .pathParams = {lectureId},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<GetLectureNoResponseModel>>
NetworkServiceImpl::getLectureNumber(GetLectureNoRequestModel request,
                                     std::optional<QString> authorization)
{
    return this->request<GetLectureNoResponseModel>(
        {.method = HttpMethod::Post,
         .path = QStringLiteral("/lecture/get-lecture-no"),
         .body = request.toJson(),
         .authorization = authorization});
}

// The id travels in the query, where the rule against "." and ".." does not apply and an empty id
// is still sent, as "id=".
QCoro::Task<ServiceReply<ViewRecordingResponseModel>>
NetworkServiceImpl::getRecordingData(QString id, std::optional<QString> authorization)
{
    return request<ViewRecordingResponseModel>(
        {.path = QStringLiteral("/recording/view-live-recording"),
         .query = {{QStringLiteral("id"), id}},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<ViewSoloRecordingResponseModel>>
NetworkServiceImpl::getSoloRecordingData(QString id, std::optional<QString> authorization)
{
    return request<ViewSoloRecordingResponseModel>(
        {.path = QStringLiteral("/recording/view-solo-recording"),
         .query = {{QStringLiteral("id"), id}},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
NetworkServiceImpl::getAllSoloClasses(std::optional<QString> authorization)
{
    return request<AllSoloClassesResponseModel>(
        {.path = QStringLiteral("/solo-lecture/get-all-soloclassrooms"),
         .authorization = authorization});
}

QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
NetworkServiceImpl::getAllSoloClassForTopic(QString topicId, std::optional<QString> authorization)
{
    return request<AllSoloClassesResponseModel>(
        {.path = QStringLiteral("/solo-lecture/get-soloclass-for-topicbasedrecording/{}"),
         .pathParams = {topicId},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<SoloClassDetailResponseModel>>
NetworkServiceImpl::getSoloClassDetail(QString roomId, std::optional<QString> authorization)
{
    return request<SoloClassDetailResponseModel>(
        {.path = QStringLiteral("/solo-lecture/get-details-data-for-class/{}"),
         .pathParams = {roomId},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<LatestSoloClassesResponseModel>>
NetworkServiceImpl::getLatestSoloClasses(std::optional<QString> authorization)
{
    return request<LatestSoloClassesResponseModel>(
        {.path = QStringLiteral("/solo-lecture/latest-room"), .authorization = authorization});
}

QCoro::Task<ServiceReply<SoloclassTopicwiseDetailsResponseModel>>
NetworkServiceImpl::getSoloClassTopicWiseDetails(QString topicId,
                                                 std::optional<QString> authorization)
{
    return request<SoloclassTopicwiseDetailsResponseModel>(
        {.path = QStringLiteral("/solo-lecture/get-topic-details/{}"),
         .pathParams = {topicId},
         .authorization = authorization});
}

// Names no method and so goes out with ApiRequest's default, like the calls that only read. It
// also borrows the model of postTopicRating(), so changes to either reach this call.
QCoro::Task<ServiceReply<RatingTopicResponseModel>>
NetworkServiceImpl::stopSoloClassRecording(QString streamId, std::optional<QString> authorization)
{
    return request<RatingTopicResponseModel>(
        {.path = QStringLiteral("/solo-lecture/stop-soloclass-recording/{}"),
         .pathParams = {streamId},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
NetworkServiceImpl::getAllAssignmentForTopic(QString topicId, std::optional<QString> authorization)
{
    return request<AllAssignmentResponseModel>(
        {.path = QStringLiteral("/assignment/get-assignment-by-topic-id/{}"),
         .pathParams = {topicId},
         .authorization = authorization});
}

// Unlike getAllAssignmentForTopic(), which puts the topic into the path, this passes it as a query
// value to another endpoint; both read the same model.
QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
NetworkServiceImpl::getAssigmentByTopicId(QString topicId, std::optional<QString> authorization)
{
    return request<AllAssignmentResponseModel>(
        {.path = QStringLiteral("/assignment/get-all-assignments-topic-id"),
         .query = {{QStringLiteral("topicId"), topicId}},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
NetworkServiceImpl::getRecentAssignment(std::optional<QString> authorization)
{
    return request<AllAssignmentResponseModel>(
        {.path = QStringLiteral("/assignment/recent-assignment"), .authorization = authorization});
}

QCoro::Task<ServiceReply<LatestUploadedAssignmentResponseModel>>
NetworkServiceImpl::getLatestAssignment(std::optional<QString> authorization)
{
    return request<LatestUploadedAssignmentResponseModel>(
        {.path = QStringLiteral("/assignment/latest-assignment"), .authorization = authorization});
}

QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
NetworkServiceImpl::deleteAssignment(std::int64_t assignmentId,
                                     std::optional<QString> authorization)
{
    return request<DeleteAssignmentResponseModel>(
        {.method = HttpMethod::Delete,
         .path = QStringLiteral("/assignment/delete-assignment/{}"),
         .pathParams = {QString::number(assignmentId)},
         .authorization = authorization});
}

QCoro::Task<ServiceReply<AllStudentFeedbackResponseModel>>
NetworkServiceImpl::getAllStudentFeedback(AllStudentFeedbackRequestModel request,
                                          std::optional<QString> authorization)
{
    return this->request<AllStudentFeedbackResponseModel>(
        {.method = HttpMethod::Post,
         .path = QStringLiteral("/student-feedback/get-all-student-feedback"),
         .body = request.toJson(),
         .authorization = authorization});
}

QCoro::Task<ServiceReply<CreateStudentFeedbackResponseModel>>
NetworkServiceImpl::createStudentFeedback(CreateStudentFeedbackRequestModel request,
                                          std::optional<QString> authorization)
{
    return this->request<CreateStudentFeedbackResponseModel>(
        {.method = HttpMethod::Post,
         .path = QStringLiteral("/student-feedback/create-student-feedback"),
         .body = request.toJson(),
         .authorization = authorization});
}

QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
NetworkServiceImpl::deleteStudentFeedback(std::int64_t feedbackId,
                                          std::optional<QString> authorization)
{
    return request<DeleteAssignmentResponseModel>(
        {.method = HttpMethod::Delete,
         .path = QStringLiteral("/student-feedback/delete-student-feedback/{}"),
         .pathParams = {QString::number(feedbackId)},
         .authorization = authorization});
}

// The same test that send() applies, for code that handles a reply itself. Ask only once the reply
// has finished: before the headers arrive there is no status, and the result would be true.
bool endedWithoutAnswer(const QNetworkReply& reply)
{
    return !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() ||
           isTransportError(reply.error());
}

// Meant for a reply for which endedWithoutAnswer() is true; the text has the error's name but not
// the address.
QString noAnswerReason(const QNetworkReply& reply)
{
    return networkErrorName(reply.error());
}

// Applies send()'s rule for the token to a header value set elsewhere: a value such as "abc\r\nX:
// 1" throws instead of adding a second header. A null string comes back as an empty but non-null
// array, so the header can still be sent empty.
QByteArray checkedHeaderValue(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    if (bytes.contains('\r') || bytes.contains('\n') || bytes.contains('\0'))
        refuse(QStringLiteral("a header value holds a line break"));
    return bytes.isNull() ? QByteArray("", 0) : bytes;
}

// Sends nothing, but throws the same refusals as a real call would for a bad parameter or a
// missing base.
QUrl NetworkServiceImpl::address(const ApiRequest& call) const
{
    return finalUrl(hostBaseUrl(call.host), call);
}

} // namespace ulvo
