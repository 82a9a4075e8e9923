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
    QCoro::Task<ServiceReply<LoginResponseModel>>
    deviceLogin(DeviceLoginRequestModel request) override;
    QCoro::Task<ServiceReply<LoginResponseModel>>
    doesTokenValid(LoginRequestModel request) override;
    QCoro::Task<ServiceReply<LoginResponseModel>>
    forgotPassword(ForgotPasswordRequestModel request) override;
    QCoro::Task<ServiceReply<AllSubjectsResponseModel>>
    getAllSubjects(AllSubjectsRequestModel request) override;
    QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
    getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request) override;
    QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
    getAllTopics(PhysicsCourseTopicsRequestModel request) override;
    QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
    getAllTopicsByChapter(AllTopicsForChapterRequestModel request) override;
    QCoro::Task<ServiceReply<AllTopicsForSubjectResponseModel>>
    getAllTopicsForSubject(AllTopicsForSubjectRequestModel request) override;
    QCoro::Task<ServiceReply<VersionControlResponseModel>>
    checkIsNewVersionAvailable(VersionControlRequestModel request) override;
    QCoro::Task<ServiceReply<RatingTopicResponseModel>>
    postTopicRating(RatingTopicRequestModel request, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<TimeTableResponseDataModel>>
    getAllTimeTable(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<ExamPortalResponseModel>>
    getExamPortalToken(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<LatestCompletedClassesResponseModel>>
    getLatestCompletedClasses(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<RatingFeedbackRatingDetailResponseModel>>
    getTopicFeedbackRatingDetail(QString topicId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllLecturesForUpcomingResponseModel>>
    getAllUpcomingClasses(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllCalendarScheduledDataModel>>
    getAllCalendarData(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllLecturesForCourseResponseModel>>
    getAllLecturesForCourse(QString classType, QString classLevel,
                            std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllLecturesForTopicResponseModel>>
    getAllLectureByTopic(QString topic, QString lectureKind,
                         std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<LectureDetailByRoomIdResponseModel>>
    getLecturesDetailByRoomId(QString lectureId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<GetLectureNoResponseModel>>
    getLectureNumber(GetLectureNoRequestModel request,
                     std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<ViewRecordingResponseModel>>
    getRecordingData(QString id, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<ViewSoloRecordingResponseModel>>
    getSoloRecordingData(QString id, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
    getAllSoloClasses(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
    getAllSoloClassForTopic(QString topicId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<SoloClassDetailResponseModel>>
    getSoloClassDetail(QString roomId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<LatestSoloClassesResponseModel>>
    getLatestSoloClasses(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<SoloclassTopicwiseDetailsResponseModel>>
    getSoloClassTopicWiseDetails(QString topicId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<RatingTopicResponseModel>>
    stopSoloClassRecording(QString streamId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
    getAllAssignmentForTopic(QString topicId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
    getAssigmentByTopicId(QString topicId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
    getRecentAssignment(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<LatestUploadedAssignmentResponseModel>>
    getLatestAssignment(std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteAssignment(std::int64_t assignmentId, std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<AllStudentFeedbackResponseModel>>
    getAllStudentFeedback(AllStudentFeedbackRequestModel request,
                          std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<CreateStudentFeedbackResponseModel>>
    createStudentFeedback(CreateStudentFeedbackRequestModel request,
                          std::optional<QString> authorization) override;
    QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteStudentFeedback(std::int64_t feedbackId, std::optional<QString> authorization) override;

private:
    std::unique_ptr<NetworkService> m_service;
};

} // namespace ulvo
