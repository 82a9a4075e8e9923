#pragma once

#include "apiservices/api_error.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/assignment/delete_assignment_response_model.h"
#include "apiservices/models/json_read.h"
#include "apiservices/models/liveclass/liveclass_preview_response_model.h"
#include "apiservices/models/tpstream/video_request_model.h"
#include "apiservices/models/tpstream/video_response_model.h"
#include "apiservices/service_reply.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ulvo {

// The backend's REST interface: one operation per endpoint. Each completes with the reply read
// into its model, or throws ApiError. `authorization` is the header's value as the caller hands
// it in; null sends no header, an empty text sends an empty one.
class NetworkService {
public:
    virtual ~NetworkService() = default;

    virtual QCoro::Task<ServiceReply<GenericOpenFileResponseModel>>
    getDocumentUrl(QString docId, QString docType, std::optional<QString> authorization) = 0;
    virtual QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteTimeTable(std::int64_t timeTableId, std::optional<QString> authorization) = 0;
    virtual QCoro::Task<ServiceReply<LiveClassPreviewResponseModel>>
    getRoomPreviewData(QString roomId, std::optional<QString> authorization) = 0;
    virtual QCoro::Task<ServiceReply<VideoResponseModel>>
    getVideoPlayUrl(QString assetId, VideoRequestModel request,
                    std::optional<QString> authorization) = 0;
};

enum class HttpMethod { Get, Post, Delete };

// Where a call goes: each kind has its own base address among the build settings.
enum class HostKind {
    Api,    // the service's base address; takes the caller's Authorization
    Legacy, // the older web services; never carries Authorization
    Video,  // the video service
};

// Everything one operation puts into the request template.
struct ApiRequest {
    HttpMethod method = HttpMethod::Get;
    HostKind host = HostKind::Api;
    // Below the host's base address. Each "{}" takes the next of pathParams, percent-encoded
    // as one segment; an address that begins with "http:" or "https:" is used as it stands.
    QString path{};
    QStringList pathParams{};
    std::vector<std::pair<QString, QString>> query{}; // appended in this order
    std::optional<json::Json> body{};                 // sent as "application/json"
    std::optional<QString> authorization{};           // null: no header
};

// The HTTP client of one facade: no cookies, no cache, no time-out; redirects are followed by
// the request template.
std::shared_ptr<QNetworkAccessManager> createHttpClient();

// For tests only: clients created afterwards give up a transfer after this long (0: never,
// as in the product).
void setHttpClientTransferTimeout(std::chrono::milliseconds timeout);

class NetworkServiceImpl : public NetworkService {
public:
    static constexpr int maxRedirects = 5;

    // `baseUrl` is the base address of the API host's paths; blank or absent leaves it to the
    // client's own (empty) base.
    NetworkServiceImpl(std::shared_ptr<QNetworkAccessManager> client,
                       std::optional<QString> baseUrl);

    QCoro::Task<ServiceReply<GenericOpenFileResponseModel>>
    getDocumentUrl(QString docId, QString docType, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteTimeTable(std::int64_t timeTableId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<LiveClassPreviewResponseModel>>
    getRoomPreviewData(QString roomId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<VideoResponseModel>>
    getVideoPlayUrl(QString assetId, VideoRequestModel request,
                    std::optional<QString> authorization) override;

    // The request template: sends the request, checks the answer and reads Model from it.
    // Holds the client while in flight, so the service may go away before the answer comes.
    template<typename Model>
    QCoro::Task<ServiceReply<Model>> request(ApiRequest spec) const
    {
        return readReply<Model>(m_client, hostBaseUrl(spec.host), std::move(spec));
    }

private:
    // The checked answer, before any model reads it.
    struct RawAnswer {
        ServiceResponse response;
        QByteArray body;
    };
    static QCoro::Task<RawAnswer> send(std::shared_ptr<QNetworkAccessManager> client,
                                       QString baseUrl, ApiRequest spec);

    template<typename Model>
    static QCoro::Task<ServiceReply<Model>>
    readReply(std::shared_ptr<QNetworkAccessManager> client, QString baseUrl, ApiRequest spec)
    {
        RawAnswer answer = co_await send(std::move(client), std::move(baseUrl), std::move(spec));
        std::optional<Model> model;
        try {
            model = Model::fromJson(answer.response.data);
        } catch (const json::ReadError& e) {
            throw ApiError(ApiError::Kind::Read, answer.response.statusCode, answer.body,
                           QString::fromUtf8(e.what()));
        }
        co_return ServiceReply<Model>{std::move(*model), std::move(answer.response)};
    }

    QString hostBaseUrl(HostKind host) const;
    static QString combineBaseUrls(const QString& clientBaseUrl,
                                   const std::optional<QString>& baseUrl);

    std::shared_ptr<QNetworkAccessManager> m_client;
    std::optional<QString> m_baseUrl;
};

} // namespace ulvo
