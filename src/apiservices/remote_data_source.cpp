#include "apiservices/remote_data_source.h"

#include "app/build_settings.h"

namespace ulvo {

RemoteDataSourceImpl::RemoteDataSourceImpl()
    : m_service(std::make_unique<NetworkServiceImpl>(createHttpClient(),
                                                     BuildSettings::current().apiBaseUrl))
{
}

QCoro::Task<ServiceReply<GenericOpenFileResponseModel>>
RemoteDataSourceImpl::getDocumentUrl(QString docId, QString docType,
                                     std::optional<QString> authorization)
{
    return m_service->getDocumentUrl(docId, docType, authorization);
}

QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
RemoteDataSourceImpl::deleteTimeTable(std::int64_t timeTableId,
                                      std::optional<QString> authorization)
{
    return m_service->deleteTimeTable(timeTableId, authorization);
}

QCoro::Task<ServiceReply<LiveClassPreviewResponseModel>>
RemoteDataSourceImpl::getRoomPreviewData(QString roomId, std::optional<QString> authorization)
{
    return m_service->getRoomPreviewData(roomId, authorization);
}

QCoro::Task<ServiceReply<VideoResponseModel>>
RemoteDataSourceImpl::getVideoPlayUrl(QString assetId, VideoRequestModel request,
                                      std::optional<QString> authorization)
{
    return m_service->getVideoPlayUrl(assetId, request, authorization);
}

} // namespace ulvo
