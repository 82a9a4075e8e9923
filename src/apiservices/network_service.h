#pragma once

#include "apiservices/api_error.h"
#include "apiservices/models/assignment/all_assignment_response_model.h"
#include "apiservices/models/assignment/delete_assignment_response_model.h"
#include "apiservices/models/assignment/latest_upload_assignment_response_model.h"
#include "apiservices/models/calendar/all_calendar_scheduled_data_model.h"
#include "apiservices/models/calendar/timetable_response_model.h"
#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/feedback/all_student_feedback_request_model.h"
#include "apiservices/models/feedback/all_student_feedback_response_model.h"
#include "apiservices/models/feedback/create_student_feedback_request_model.h"
#include "apiservices/models/feedback/create_student_feedback_response_model.h"
#include "apiservices/models/feedback/rating_topic_request_model.h"
#include "apiservices/models/feedback/rating_topic_response_model.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/json_read.h"
#include "apiservices/models/library/all_topic_for_chapter_request_model.h"
#include "apiservices/models/library/all_topics_for_subject_request_model.h"
#include "apiservices/models/library/all_topics_for_subject_response_model.h"
#include "apiservices/models/liveclass/liveclass_preview_response_model.h"
#include "apiservices/models/login/device_login_request_model.h"
#include "apiservices/models/login/forgot_password_request_model.h"
#include "apiservices/models/login/login_request_model.h"
#include "apiservices/models/login/login_response_model.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"
#include "apiservices/models/mycourses/all_lectures_for_topic_response_model.h"
#include "apiservices/models/mycourses/all_subjects_request_model.h"
#include "apiservices/models/mycourses/all_subjects_response_model.h"
#include "apiservices/models/mycourses/get_lecture_no_request_model.h"
#include "apiservices/models/mycourses/get_lecture_no_response_model.h"
#include "apiservices/models/mycourses/physics_course_topics_request_model.h"
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"
#include "apiservices/models/ratingfeedback/latest_completed_class_response_model.h"
#include "apiservices/models/ratingfeedback/rating_feedback_rating_detail_response_model.h"
#include "apiservices/models/recording/view_recording_response_model.h"
#include "apiservices/models/recording/view_solo_recording_response_model.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"
#include "apiservices/models/soloclasses/latest_solo_classes_response_model.h"
#include "apiservices/models/soloclasses/soloclass_detail_response_model.h"
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"
#include "apiservices/models/tpstream/video_request_model.h"
#include "apiservices/models/tpstream/video_response_model.h"
#include "apiservices/models/upcomingclasses/all_lectures_for_upcoming_response_model.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "apiservices/models/versioncontrol/version_control_request_model.h"
#include "apiservices/models/versioncontrol/version_control_response_model.h"
#include "apiservices/reply_reader.h"
#include "apiservices/service_reply.h"
#include "base/worker_thread.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ulvo {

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
    std::optional<json::Json> body{};                 // POST only, as "application/json"
    std::optional<QString> authorization{};           // null: no header
};

// The HTTP client of one facade (and of the uploads): it keeps no cookies and has no cache. A
// transfer that stays silent for the build setting's transfer time-out fails as a lost
// connection. The request template follows redirects itself.
std::shared_ptr<QNetworkAccessManager> createHttpClient();
// The one client of the application's thread, made on first use, so that every request to a
// host reuses its open connections and TLS sessions (another thread gets a new client).
std::shared_ptr<QNetworkAccessManager> sharedHttpClient();
// The same settings on a client the caller owns.
void configureHttpClient(QNetworkAccessManager& client);
// A request to the API host as every call and upload sends it: redirects are not followed by Qt
// (the caller decides), nothing is read from or kept in a cache, and the settings' silence
// time-out is set on the request itself, because the client is shared and outlives a change of
// the settings.
QNetworkRequest apiRequest(const QUrl& url);

// What Qt may hold of an answer that has not been read yet: a reply given this read buffer stops
// taking bytes from the connection until they are read, so a body refused for its size costs
// no more than its limit and this.
inline constexpr qint64 kReplyReadBuffer = 1024 * 1024;

// Answers larger than this are parsed and read into their models on a worker thread, so that
// the UI goes on meanwhile; smaller ones are read at once.
inline constexpr qsizetype kUiThreadReadLimit = 1024 * 1024;

// The backend's REST interface: one operation per endpoint. Each completes with the reply read
// into its model, or throws ApiError. `authorization` is the header's value as the caller hands
// it in; null sends no header, an empty text sends an empty one.
class NetworkServiceImpl {
public:
    static constexpr int maxRedirects = 5;

    // `baseUrl` is the base address of the API host's paths; blank or absent leaves it to the
    // client's own (empty) base.
    NetworkServiceImpl(std::shared_ptr<QNetworkAccessManager> client,
                       std::optional<QString> baseUrl);

    QCoro::Task<ServiceReply<GenericOpenFileResponseModel>>
    getDocumentUrl(QString docId, QString docType, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteTimeTable(std::int64_t timeTableId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<LiveClassPreviewResponseModel>>
    getRoomPreviewData(QString roomId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<VideoResponseModel>>
    getVideoPlayUrl(QString assetId, VideoRequestModel request,
                    std::optional<QString> authorization);
    // The legacy web services: no Authorization; the caller puts the service key in the body.
    QCoro::Task<ServiceReply<LoginResponseModel>> deviceLogin(DeviceLoginRequestModel request);
    QCoro::Task<ServiceReply<LoginResponseModel>> doesTokenValid(LoginRequestModel request);
    QCoro::Task<ServiceReply<LoginResponseModel>>
    forgotPassword(ForgotPasswordRequestModel request);
    QCoro::Task<ServiceReply<AllSubjectsResponseModel>>
    getAllSubjects(AllSubjectsRequestModel request);
    QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
    getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request);
    QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
    getAllTopics(PhysicsCourseTopicsRequestModel request);
    QCoro::Task<ServiceReply<PhysicsCourseTopicsResponseModel>>
    getAllTopicsByChapter(AllTopicsForChapterRequestModel request);
    QCoro::Task<ServiceReply<AllTopicsForSubjectResponseModel>>
    getAllTopicsForSubject(AllTopicsForSubjectRequestModel request);
    // The API host; the version check alone goes without Authorization.
    QCoro::Task<ServiceReply<VersionControlResponseModel>>
    checkIsNewVersionAvailable(VersionControlRequestModel request);
    QCoro::Task<ServiceReply<RatingTopicResponseModel>>
    postTopicRating(RatingTopicRequestModel request, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<TimeTableResponseDataModel>>
    getAllTimeTable(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<ExamPortalResponseModel>>
    getExamPortalToken(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<LatestCompletedClassesResponseModel>>
    getLatestCompletedClasses(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<RatingFeedbackRatingDetailResponseModel>>
    getTopicFeedbackRatingDetail(QString topicId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllLecturesForUpcomingResponseModel>>
    getAllUpcomingClasses(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllCalendarScheduledDataModel>>
    getAllCalendarData(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllLecturesForCourseResponseModel>>
    getAllLecturesForCourse(QString classType, QString classLevel,
                            std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllLecturesForTopicResponseModel>>
    getAllLectureByTopic(QString topic, QString lectureKind, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<LectureDetailByRoomIdResponseModel>>
    getLecturesDetailByRoomId(QString lectureId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<GetLectureNoResponseModel>>
    getLectureNumber(GetLectureNoRequestModel request, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<ViewRecordingResponseModel>>
    getRecordingData(QString id, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<ViewSoloRecordingResponseModel>>
    getSoloRecordingData(QString id, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
    getAllSoloClasses(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllSoloClassesResponseModel>>
    getAllSoloClassForTopic(QString topicId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<SoloClassDetailResponseModel>>
    getSoloClassDetail(QString roomId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<LatestSoloClassesResponseModel>>
    getLatestSoloClasses(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<SoloclassTopicwiseDetailsResponseModel>>
    getSoloClassTopicWiseDetails(QString topicId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<RatingTopicResponseModel>>
    stopSoloClassRecording(QString streamId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
    getAllAssignmentForTopic(QString topicId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
    getAssigmentByTopicId(QString topicId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllAssignmentResponseModel>>
    getRecentAssignment(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<LatestUploadedAssignmentResponseModel>>
    getLatestAssignment(std::optional<QString> authorization);
    QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteAssignment(std::int64_t assignmentId, std::optional<QString> authorization);
    QCoro::Task<ServiceReply<AllStudentFeedbackResponseModel>>
    getAllStudentFeedback(AllStudentFeedbackRequestModel request,
                          std::optional<QString> authorization);
    QCoro::Task<ServiceReply<CreateStudentFeedbackResponseModel>>
    createStudentFeedback(CreateStudentFeedbackRequestModel request,
                          std::optional<QString> authorization);
    QCoro::Task<ServiceReply<DeleteAssignmentResponseModel>>
    deleteStudentFeedback(std::int64_t feedbackId, std::optional<QString> authorization);

    // The request template: sends the request, checks the answer and reads Model from it.
    // Holds the client while in flight, so the service may go away before the answer comes.
    template <typename Model> QCoro::Task<ServiceReply<Model>> request(ApiRequest call) const
    {
        return readReply<Model>(m_client, hostBaseUrl(call.host), std::move(call));
    }

    // Where the request template sends a call: the host's base address, the path with its
    // parameters encoded, the query. Throws ApiError (Refused) as the template does. The
    // uploads, which build their own bodies, go there with the service's client.
    QUrl address(const ApiRequest& call) const;
    const std::shared_ptr<QNetworkAccessManager>& client() const { return m_client; }

private:
    // The checked answer, before its body is parsed.
    struct RawAnswer {
        int status = 0;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        std::size_t limit = 0; // the body's size limit it was received under
    };
    static QCoro::Task<RawAnswer> send(std::shared_ptr<QNetworkAccessManager> client,
                                       QString baseUrl, ApiRequest call);

    // The body's object and the model read from it. Touches nothing but the answer, so that it
    // may run on a worker thread.
    template <typename Model> static ServiceReply<Model> readAnswer(RawAnswer answer)
    {
        json::Value data = readReplyBody(answer.body, answer.status, answer.limit);
        Model model = readReplyModel<Model>(data, answer.status, answer.body);
        ServiceResponse response;
        response.statusCode = answer.status;
        response.data = std::move(data);
        response.headers = std::move(answer.headers);
        return ServiceReply<Model>{std::move(model), std::move(response)};
    }

    template <typename Model>
    static QCoro::Task<ServiceReply<Model>> readReply(std::shared_ptr<QNetworkAccessManager> client,
                                                      QString baseUrl, ApiRequest call)
    {
        RawAnswer answer = co_await send(std::move(client), std::move(baseUrl), std::move(call));
        if (answer.body.size() <= kUiThreadReadLimit)
            co_return readAnswer<Model>(std::move(answer));
        // Shared with the worker: it may still be reading when this coroutine is dropped.
        auto reply = std::make_shared<std::optional<ServiceReply<Model>>>();
        std::function<void()> job = readingJob<Model>(reply, std::move(answer));
        co_await runOnWorkerThread(std::move(job));
        co_return std::move(**reply);
    }

    // The worker's job, made outside the coroutine: g++ 12 destroys a capturing lambda made
    // within a co_await's expression twice, so the body would be freed twice.
    template <typename Model>
    static std::function<void()>
    readingJob(std::shared_ptr<std::optional<ServiceReply<Model>>> reply, RawAnswer answer)
    {
        return [reply = std::move(reply), answer = std::move(answer)]() mutable {
            reply->emplace(readAnswer<Model>(std::move(answer)));
        };
    }

    QString hostBaseUrl(HostKind host) const;
    static QString combineBaseUrls(const QString& clientBaseUrl,
                                   const std::optional<QString>& baseUrl);

    std::shared_ptr<QNetworkAccessManager> m_client;
    std::optional<QString> m_baseUrl;
};

// True when a finished reply brought no HTTP answer: refused, lost, timed out or cancelled.
bool endedWithoutAnswer(const QNetworkReply& reply);
// Why, for the console: the error's name only (Qt's error texts carry the address).
QString noAnswerReason(const QNetworkReply& reply);
// A header value as sent; throws ApiError (Refused) when it holds a line break or a NUL, which
// Qt would write as they are and so start a header of their own.
QByteArray checkedHeaderValue(const QString& value);

} // namespace ulvo
