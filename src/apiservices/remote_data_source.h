#pragma once

#include "apiservices/network_service.h"

#include <memory>

namespace ulvo {

// The facade every feature calls: the backend's operations, made for one request and dropped.
class RemoteDataSource : public NetworkService {};

class RemoteDataSourceImpl : public RemoteDataSource {
public:
    // A new HTTP client and a service over it, based at the API host.
    RemoteDataSourceImpl();

    QCoro::Task<ServiceReply<GenericOpenFileResponseModel>>
    getDocumentUrl(QString docId, QString docType, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteTimeTable(std::int64_t timeTableId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<LiveClassPreviewResponseModel>>
    getRoomPreviewData(QString roomId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<VideoResponseModel>>
    getVideoPlayUrl(QString assetId, VideoRequestModel request,
                    std::optional<QString> authorization) override;

private:
    std::unique_ptr<NetworkService> m_service;
};

} // namespace ulvo
