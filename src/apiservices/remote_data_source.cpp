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

QCoro::Task<ServiceReply<LoginResponseModel>>
RemoteDataSourceImpl::deviceLogin(DeviceLoginRequestModel request)
{
    return m_service->deviceLogin(request);
}

QCoro::Task<ServiceReply<LoginResponseModel>>
RemoteDataSourceImpl::doesTokenValid(LoginRequestModel request)
{
    return m_service->doesTokenValid(request);
}

QCoro::Task<ServiceReply<LoginResponseModel>>
RemoteDataSourceImpl::forgotPassword(ForgotPasswordRequestModel request)
{
    return m_service->forgotPassword(request);
}

QCoro::Task<ServiceReply<AllSubjectsResponseModel>>
RemoteDataSourceImpl::getAllSubjects(AllSubjectsRequestModel request)
{
    return m_service->getAllSubjects(request);
}

QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
RemoteDataSourceImpl::getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request)
{
    return m_service->getAllTopicsForMyCourse(request);
}

QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
RemoteDataSourceImpl::getAllTopics(PhysicsCourseTopicsRequestModel request)
{
    return m_service->getAllTopics(request);
}

QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
RemoteDataSourceImpl::getAllTopicsByChapter(AllTopicsForChapterRequestModel request)
{
    return m_service->getAllTopicsByChapter(request);
}

QCoro::Task<ServiceReply<AllTopicsForSubjectResponseModel>>
RemoteDataSourceImpl::getAllTopicsForSubject(AllTopicsForSubjectRequestModel request)
{
    return m_service->getAllTopicsForSubject(request);
}

QCoro::Task<ServiceReply<VersionControlResponseModel>>
RemoteDataSourceImpl::checkIsNewVersionAvailable(VersionControlRequestModel request)
{
    return m_service->checkIsNewVersionAvailable(request);
}

QCoro::Task<ServiceReply<RatingTopicResponseModel>>
RemoteDataSourceImpl::postTopicRating(RatingTopicRequestModel request,
                                      std::optional<QString> authorization)
{
    return m_service->postTopicRating(request, authorization);
}

QCoro::Task<ServiceReply<TimeTableResponseDataModel>>
RemoteDataSourceImpl::getAllTimeTable(std::optional<QString> authorization)
{
    return m_service->getAllTimeTable(authorization);
}

QCoro::Task<ServiceReply<ExamPortalResponseModel>>
RemoteDataSourceImpl::getExamPortalToken(std::optional<QString> authorization)
{
    return m_service->getExamPortalToken(authorization);
}

QCoro::Task<ServiceReply<LatestCompletedClassesResponseModel>>
RemoteDataSourceImpl::getLatestCompletedClasses(std::optional<QString> authorization)
{
    return m_service->getLatestCompletedClasses(authorization);
}

QCoro::Task<ServiceReply<RatingFeedbackRatingDetailResponseModel>>
RemoteDataSourceImpl::getTopicFeedbackRatingDetail(QString topicId,
                                                   std::optional<QString> authorization)
{
    return m_service->getTopicFeedbackRatingDetail(topicId, authorization);
}

QCoro::Task<ServiceReply<AllLecturesForUpcomingResponseModel>>
RemoteDataSourceImpl::getAllUpcomingClasses(std::optional<QString> authorization)
{
    return m_service->getAllUpcomingClasses(authorization);
}

QCoro::Task<ServiceReply<AllCalendarScheduledDataModel>>
RemoteDataSourceImpl::getAllCalendarData(std::optional<QString> authorization)
{
    return m_service->getAllCalendarData(authorization);
}

QCoro::Task<ServiceReply<AllLecturesForCourseResponseModel>>
RemoteDataSourceImpl::getAllLecturesForCourse(QString classType, QString classLevel,
                                              std::optional<QString> authorization)
{
    return m_service->getAllLecturesForCourse(classType, classLevel, authorization);
}

QCoro::Task<ServiceReply<AllLecturesForTopicResponseModel>>
RemoteDataSourceImpl::getAllLectureByTopic(QString topic, QString lectureKind,
                                           std::optional<QString> authorization)
{
    return m_service->getAllLectureByTopic(topic, lectureKind, authorization);
}

QCoro::Task<ServiceReply<LectureDetailByRoomIdResponseModel>>
RemoteDataSourceImpl::getLecturesDetailByRoomId(QString lectureId,
                                                std::optional<QString> authorization)
{
    return m_service->getLecturesDetailByRoomId(lectureId, authorization);
}

QCoro::Task<ServiceReply<GetLectureNoResponseModel>>
RemoteDataSourceImpl::getLectureNumber(GetLectureNoRequestModel request,
                                       std::optional<QString> authorization)
{
    return m_service->getLectureNumber(request, authorization);
}

QCoro::Task<ServiceReply<ViewRecordingResponseModel>>
RemoteDataSourceImpl::getRecordingData(QString id, std::optional<QString> authorization)
{
    return m_service->getRecordingData(id, authorization);
}

QCoro::Task<ServiceReply<ViewSoloRecordingResponseModel>>
RemoteDataSourceImpl::getSoloRecordingData(QString id, std::optional<QString> authorization)
{
    return m_service->getSoloRecordingData(id, authorization);
}

QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
RemoteDataSourceImpl::getAllSoloClasses(std::optional<QString> authorization)
{
    return m_service->getAllSoloClasses(authorization);
}

QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
RemoteDataSourceImpl::getAllSoloClassForTopic(QString topicId, std::optional<QString> authorization)
{
    return m_service->getAllSoloClassForTopic(topicId, authorization);
}

QCoro::Task<ServiceReply<SoloClassDetailResponseModel>>
RemoteDataSourceImpl::getSoloClassDetail(QString roomId, std::optional<QString> authorization)
{
    return m_service->getSoloClassDetail(roomId, authorization);
}

QCoro::Task<ServiceReply<LatestSoloClassesResponseModel>>
RemoteDataSourceImpl::getLatestSoloClasses(std::optional<QString> authorization)
{
    return m_service->getLatestSoloClasses(authorization);
}

QCoro::Task<ServiceReply<SoloclassTopicwiseDetailsResponseModel>>
RemoteDataSourceImpl::getSoloClassTopicWiseDetails(QString topicId,
                                                   std::optional<QString> authorization)
{
    return m_service->getSoloClassTopicWiseDetails(topicId, authorization);
}

QCoro::Task<ServiceReply<RatingTopicResponseModel>>
RemoteDataSourceImpl::stopSoloClassRecording(QString streamId, std::optional<QString> authorization)
{
    return m_service->stopSoloClassRecording(streamId, authorization);
}

QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
RemoteDataSourceImpl::getAllAssignmentForTopic(QString topicId,
                                               std::optional<QString> authorization)
{
    return m_service->getAllAssignmentForTopic(topicId, authorization);
}

QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
RemoteDataSourceImpl::getAssigmentByTopicId(QString topicId, std::optional<QString> authorization)
{
    return m_service->getAssigmentByTopicId(topicId, authorization);
}

QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
RemoteDataSourceImpl::getRecentAssignment(std::optional<QString> authorization)
{
    return m_service->getRecentAssignment(authorization);
}

QCoro::Task<ServiceReply<LatestUploadedAssignmentResponseModel>>
RemoteDataSourceImpl::getLatestAssignment(std::optional<QString> authorization)
{
    return m_service->getLatestAssignment(authorization);
}

QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
RemoteDataSourceImpl::deleteAssignment(std::int64_t assignmentId,
                                       std::optional<QString> authorization)
{
    return m_service->deleteAssignment(assignmentId, authorization);
}

QCoro::Task<ServiceReply<AllStudentFeedbackResponseModel>>
RemoteDataSourceImpl::getAllStudentFeedback(AllStudentFeedbackRequestModel request,
                                            std::optional<QString> authorization)
{
    return m_service->getAllStudentFeedback(request, authorization);
}

QCoro::Task<ServiceReply<CreateStudentFeedbackResponseModel>>
RemoteDataSourceImpl::createStudentFeedback(CreateStudentFeedbackRequestModel request,
                                            std::optional<QString> authorization)
{
    return m_service->createStudentFeedback(request, authorization);
}

QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
RemoteDataSourceImpl::deleteStudentFeedback(std::int64_t feedbackId,
                                            std::optional<QString> authorization)
{
    return m_service->deleteStudentFeedback(feedbackId, authorization);
}

} // namespace ulvo
