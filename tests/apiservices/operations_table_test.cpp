/*
 * Runs the calls of RemoteDataSourceImpl through one table, comparing what each puts on the wire
 * and what it reads from the reply. A row holds the expected request, the canned reply, a lambda
 * that makes the call, and the text that the lambda should return. The single test registers a
 * row's reply, runs its lambda through settle(), and then inspects the request that the backend
 * recorded. To cover another operation, add a row and raise the expected table size.
 */
#include "apiservices/remote_data_source.h"
#include "support/fake_backend.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace ulvo {
namespace {

using test::CannedReply;
using Json = nlohmann::ordered_json;

// The reply's status and one value read from its model, or why the call failed.
template <typename Model, typename Pick>
std::string settle(QCoro::Task<ServiceReply<Model>> task, Pick pick)
{
    // Waits until the call has ended, so when settle() returns, the backend has already recorded
    // the request and the test can look at it.
    auto out = test::awaitOutcome(std::move(task));
    if (!out.value)
        return "failed: " + (out.error ? std::string(out.error->what()) : out.otherError);
    // The pick must yield a QString, so the lambdas turn numeric fields into text with
    // QString::number. A status of 200 and a field holding 4 become "200|4".
    const QString picked = pick(out.value->model);
    return std::to_string(out.value->response.statusCode) + "|" + picked.toStdString();
}

// Lives at namespace scope so that the lambdas in the table can use it without a capture. Its text
// must equal the "Token t-1" in the rows, which shows that the value goes into the header
// unchanged.
const QString token = QStringLiteral("Token t-1");

// The rows fill these fields by position, so a new field or a changed order affects every row.
// Status and reply are what the backend sends; method, target, authorization and body are what it
// must have received.
struct Operation {
    const char* name;
    std::string method;
    std::string target;                       // path and query as they go on the wire
    std::optional<std::string> authorization; // null: no such header
    std::string body;                         // exact bytes; empty for GET and DELETE
    int status;
    Json reply;
    // Takes the data source by reference, since the test makes a new one for each row.
    std::function<std::string(RemoteDataSourceImpl&)> call;
    std::string read; // what `call` gives back: status|value from the model
};

// The two annotations mirror the two arguments of withWatermarks in the getVideoPlayUrl row: the
// first text goes into the static one with its x and y, the second into the dynamic one with its
// interval and skip. The literals join into one string without line breaks, and as bodies are
// compared byte for byte, the key order and the form of the numbers count too.
const char* playbackBody =
    R"({"expires_after_first_usage":false,"annotations":[)"
    R"({"type":"static","text":"a@b.c","opacity":0.4,"color":"#808080","size":4,"x":40,"y":40},)"
    R"({"type":"dynamic","text":"98765","opacity":0.4,"color":"#808080","size":4,"interval":5000,"skip":2000}]})";

// Builds the rows anew on each call. Values within a row are chosen to differ where a mix-up could
// hide, such as an id in the request and a number in the reply.
std::vector<Operation> operations()
{
    using S = RemoteDataSourceImpl;
    // Gives a list of one entry whose id is the text "3" and whose name is the argument, so each
    // row that uses it can expect a name of its own. The name is pasted in unescaped and must not
    // contain quotes or backslashes.
    const auto legacyReply = [](const char* name) {
        return Json::parse(
            std::string(
                R"({"status": true, "response_message": "ok", "result": [{"id": "3", "name": ")") +
            name + R"("}]})");
    };
    return {
        // The legacy web services: POST, the key first in the body, never Authorization.
        {"deviceLogin", "POST", "/webservices/apis/login_app", std::nullopt,
         R"({"secret_key":"K","email":"a@x.in","password":"pw","device_os":"macos","device_width":"800",)"
         R"("device_height":"600","device_manufacturer":"Apple","device_id":"id","device_uuid":"uuid"})",
         201, Json::parse(R"({"status": true, "result": {"id": "42", "token": "tok"}})"),
         [](S& s) {
             // The nine values are given by position, and the expected body shows where each one
             // lands: "800" must come out as device_width and "600" as device_height.
             return settle(
                 s.deviceLogin({"K", "a@x.in", "pw", "macos", "800", "600", "Apple", "id", "uuid"}),
                 [](const auto& m) { return m.result.token; });
         },
         "201|tok"},
        {"doesTokenValid", "POST", "/webservices/apis/login", std::nullopt,
         R"({"secret_key":"K","token":"tok"})", 200,
         Json::parse(R"({"status": true, "result": {"id": "42"}})"),
         [](S& s) {
             // The token travels in the body here and not in a header, which is why the row's
             // authorization is null.
             return settle(s.doesTokenValid({"K", "tok"}),
                           [](const auto& m) { return m.result.id; });
         },
         "200|42"},
        {"forgotPassword", "POST", "/webservices/apis/forgot_app", std::nullopt,
         R"({"secret_key":"K","user_name":"a@x.in"})", 201,
         Json::parse(R"({"status": false, "response_message": "no such user"})"),
         [](S& s) {
             // The reply says status false but comes with HTTP 201, and the call still has to
             // deliver a value: a refusal inside the body is left to the caller, who finds the
             // reason in response_message. The reply also has no result, which the model must
             // accept.
             return settle(s.forgotPassword({"K", "a@x.in"}),
                           [](const auto& m) { return m.response_message; });
         },
         "201|no such user"},
        {"getAllSubjects", "POST", "/webservices/apis/subjects", std::nullopt,
         R"({"secret_key":"K"})", 201, legacyReply("Physics"),
         [](S& s) {
             // The key is the whole request, and at(0) relies on legacyReply supplying one entry.
             return settle(s.getAllSubjects({"K"}),
                           [](const auto& m) { return m.result.at(0).name; });
         },
         "201|Physics"},
        {"getAllTopicsForMyCourse", "POST", "/webservices/apis/chapters", std::nullopt,
         R"({"secret_key":"K"})", 201, legacyReply("Ray optics"),
         [](S& s) {
             // Same body and reply shape as the row above, so the path and the name are what tell
             // the two calls apart.
             return settle(s.getAllTopicsForMyCourse({"K"}),
                           [](const auto& m) { return m.result.at(0).name; });
         },
         "201|Ray optics"},
        {"getAllTopics", "POST", "/webservices/apis/all_topics", std::nullopt,
         R"({"secret_key":"K"})", 201, legacyReply("Lenses"),
         [](S& s) {
             return settle(s.getAllTopics({"K"}),
                           [](const auto& m) { return m.result.at(0).name; });
         },
         "201|Lenses"},
        {"getAllTopicsByChapter", "POST", "/webservices/apis/topics/", std::nullopt,
         R"({"secret_key":"K","chapter_id":"12"})", 201, legacyReply("Mirrors"),
         [](S& s) {
             // Joins name and id to check both fields at once: "Mirrors" and the "3" from
             // legacyReply give "Mirrors3". The trailing slash of this path is part of the
             // comparison.
             return settle(s.getAllTopicsByChapter({"K", "12"}),
                           [](const auto& m) { return m.result.at(0).name + m.result.at(0).id; });
         },
         "201|Mirrors3"},
        {"getAllTopicsForSubject", "POST", "/webservices/apis/subject_wise_topics", std::nullopt,
         R"({"secret_key":"K","subject_id":"1"})", 201, legacyReply("Prisms"),
         [](S& s) {
             // The argument goes out as subject_id, where the row above sends chapter_id.
             return settle(s.getAllTopicsForSubject({"K", "1"}),
                           [](const auto& m) { return m.result.at(0).name; });
         },
         "201|Prisms"},

        // The video service: its own token as handed in.
        {"getVideoPlayUrl", "POST", "/api/v1/org7/assets/as%201/access_tokens/", "Token vtok",
         playbackBody, 201, Json{{"playback_url", "https://play/x"}, {"code", "c1"}},
         [](S& s) {
             // The org7 in the path is the videoOrgCode that the fixture sets, and the space in
             // "as 1" must arrive as %20. The header carries the token given here, "Token vtok",
             // and not the one used for the other calls.
             return settle(s.getVideoPlayUrl(QStringLiteral("as 1"),
                                             VideoRequestModel::withWatermarks(
                                                 QStringLiteral("a@b.c"), QStringLiteral("98765")),
                                             QStringLiteral("Token vtok")),
                           [](const auto& m) { return m.playbackUrl; });
         },
         "201|https://play/x"},

        // The API host.
        {"checkIsNewVersionAvailable", "POST", "/generic/get-version-update", std::nullopt,
         R"({"version":"1.0.2","deviceName":"MACOS"})", 200,
         Json{{"status", true}, {"version", "1.0.3"}},
         [](S& s) {
             // Sends no Authorization, unlike the other API host rows. The reply's version differs
             // from the one sent, so returning the request's own value would fail.
             return settle(s.checkIsNewVersionAvailable({"1.0.2", "MACOS"}),
                           [](const auto& m) { return m.version; });
         },
         "200|1.0.3"},
        {"postTopicRating", "POST", "/generic/create-feedback", "Token t-1",
         R"({"rating":4,"topicId":14,"feedback":"clear"})", 200,
         Json{{"status", true}, {"data", "saved"}},
         [](S& s) {
             // The numbers 4 and 14 differ so that swapping rating and topicId would show in the
             // body, where both must stand without quotes.
             return settle(s.postTopicRating({4, 14, "clear"}, token),
                           [](const auto& m) { return m.data; });
         },
         "200|saved"},
        {"getDocumentUrl", "GET", "/generic/open-file?docId=12%2F3&docType=live%20class",
         "Token t-1", "", 200,
         Json::parse(R"({"status": true, "data": {"getUrl": "https://f/a.pdf"}})"),
         [](S& s) {
             // Both values need escaping in the query: the slash in "12/3" becomes %2F and the
             // space in "live class" becomes %20, not a plus sign.
             return settle(
                 s.getDocumentUrl(QStringLiteral("12/3"), QStringLiteral("live class"), token),
                 [](const auto& m) { return m.data.getUrl; });
         },
         "200|https://f/a.pdf"},
        {"getAllTimeTable", "GET", "/generic/get-all-timetable", "Token t-1", "", 200,
         Json::parse(R"({"message": "ok", "data": [{"id": 3, "url": "https://f/t.pdf"}]})"),
         [](S& s) {
             return settle(s.getAllTimeTable(token),
                           [](const auto& m) { return m.data.at(0).url; });
         },
         "200|https://f/t.pdf"},
        {"deleteTimeTable", "DELETE", "/generic/delete-timetable/31", "Token t-1", "", 200,
         Json{{"message", "gone"}},
         [](S& s) {
             // The number 31 becomes the last segment of the path. A DELETE sends no body, so the
             // test also expects no Content-Type.
             return settle(s.deleteTimeTable(31, token), [](const auto& m) { return m.message; });
         },
         "200|gone"},
        {"getExamPortalToken", "GET", "/generic/get-exam-token", "Token t-1", "", 200,
         Json{{"token", "ex-1"}},
         [](S& s) {
             // The token in the reply differs from the one in the header, so the two cannot be
             // confused.
             return settle(s.getExamPortalToken(token), [](const auto& m) { return m.token; });
         },
         "200|ex-1"},
        {"getLatestCompletedClasses", "GET", "/generic/latest-completed-live-classroom",
         "Token t-1", "", 200,
         Json::parse(R"({"data": [{"id": 5, "LiveClassRoomDetail": {"topicName": "Optics"}}]})"),
         [](S& s) {
             // The reply's key begins with a capital letter, LiveClassRoomDetail, while the
             // model's member does not. JSON keys are case-sensitive, so this row fails if the
             // model looks for the wrong spelling.
             return settle(s.getLatestCompletedClasses(token), [](const auto& m) {
                 return m.data.at(0).liveClassRoomDetail.topicName;
             });
         },
         "200|Optics"},
        {"getTopicFeedbackRatingDetail", "GET", "/generic/topic-feedback-rating-details/14%20a",
         "Token t-1", "", 200,
         Json::parse(R"({"topicId": "14", "topicDetails": [{"raterName": "Asha"}]})"),
         [](S& s) {
             // The space makes sure that path segments are escaped as well: "14 a" goes out as
             // 14%20a.
             return settle(s.getTopicFeedbackRatingDetail(QStringLiteral("14 a"), token),
                           [](const auto& m) { return m.topicDetails.at(0).raterName; });
         },
         "200|Asha"},
        {"getRoomPreviewData", "GET", "/schedule-live-class/get-details/r%2F1", "Token t-1", "",
         200, Json::parse(R"({"data": {"roomId": "r/1"}})"),
         [](S& s) {
             // The slash in the id must be sent as %2F. Left as it is, it would split the id into
             // two path segments and name another resource.
             return settle(s.getRoomPreviewData(QStringLiteral("r/1"), token),
                           [](const auto& m) { return m.data.roomId; });
         },
         "200|r/1"},
        {"getAllUpcomingClasses", "GET", "/schedule-live-class/get-all", "Token t-1", "", 200,
         Json::parse(
             R"({"data": {"Ongoing": [], "Today": [{"id": 2}], "Week": [], "Completed": []}})"),
         [](S& s) {
             // Only Today has an entry, so reading a neighbouring list by mistake would find
             // nothing at index 0.
             return settle(s.getAllUpcomingClasses(token),
                           [](const auto& m) { return QString::number(m.data.today.at(0).id); });
         },
         "200|2"},
        {"getAllCalendarData", "GET", "/schedule-live-class/get-all-calender-data", "Token t-1", "",
         200, Json::parse(R"({"data": [{"id": 1, "title": "Optics"}]})"),
         [](S& s) {
             return settle(s.getAllCalendarData(token),
                           [](const auto& m) { return m.data.at(0).title; });
         },
         "200|Optics"},
        {"getAllLecturesForCourse", "GET", "/lecture/get-all-lecture/regular/L2%2FA", "Token t-1",
         "", 200, Json::parse(R"({"message": "ok", "data": [{"roomId": "r-1"}]})"),
         [](S& s) {
             // The first argument is the segment before the last and the second is the last one,
             // where "L2/A" must stay a single segment as L2%2FA.
             return settle(s.getAllLecturesForCourse(QStringLiteral("regular"),
                                                     QStringLiteral("L2/A"), token),
                           [](const auto& m) { return m.data.at(0).roomId; });
         },
         "200|r-1"},
        {"getAllLectureByTopic", "GET", "/lecture/get-lecture-by-topic-name/14/both", "Token t-1",
         "", 200, Json::parse(R"({"data": [{"mentorName": "Ravi"}]})"),
         [](S& s) {
             return settle(
                 s.getAllLectureByTopic(QStringLiteral("14"), QStringLiteral("both"), token),
                 [](const auto& m) { return m.data.at(0).mentorName; });
         },
         "200|Ravi"},
        {"getLecturesDetailByRoomId", "GET", "/lecture/get-lecture-by-id/77", "Token t-1", "", 200,
         Json::parse(
             R"({"message": "ok", "data": {"liveClassRoom": {"id": 77}, "questionLogCount": 5}})"),
         [](S& s) {
             // Reads the count that stands beside liveClassRoom in data. It is 5 and the room id
             // is 77, so taking the wrong number would be noticed.
             return settle(s.getLecturesDetailByRoomId(QStringLiteral("77"), token),
                           [](const auto& m) { return QString::number(m.data.questionLogCount); });
         },
         "200|5"},
        {"getLectureNumber", "POST", "/lecture/get-lecture-no", "Token t-1",
         R"({"classLevel":"L2","classType":"regular","subjectName":"Physics","isSoloClass":false})",
         200, Json{{"message", ""}, {"data", 4}},
         [](S& s) {
             // The flag must be sent as a bare false and not as text. In the reply, data is itself
             // the number, not an object around it.
             return settle(s.getLectureNumber({"L2", "regular", "Physics", false}, token),
                           [](const auto& m) { return QString::number(m.data); });
         },
         "200|4"},
        {"getRecordingData", "GET", "/recording/view-live-recording?id=12%20%26x%3D1", "Token t-1",
         "", 200,
         Json::parse(
             R"({"status": true, "data": {"LiveClassRoomRecordings": [{"tpStreamId": "tp-1"}]}})"),
         [](S& s) {
             // The id contains characters that have a meaning in a query. Escaped, "12 &x=1"
             // becomes 12%20%26x%3D1 and stays one value; unescaped, it would add a second
             // parameter named x.
             return settle(s.getRecordingData(QStringLiteral("12 &x=1"), token), [](const auto& m) {
                 return m.data.liveClassRoomRecordings.at(0).tpStreamId;
             });
         },
         "200|tp-1"},
        {"getSoloRecordingData", "GET", "/recording/view-solo-recording?id=6", "Token t-1", "", 200,
         Json::parse(
             R"({"status": true, "data": {"SoloClassRoomRecordings": [{"tpStreamId": "tp-6"}]}})"),
         [](S& s) {
             // Here the list's key starts with a capital S, SoloClassRoomRecordings, while
             // getSoloClassDetail below expects a small one. The two replies must not be made
             // alike.
             return settle(s.getSoloRecordingData(QStringLiteral("6"), token), [](const auto& m) {
                 return m.data.soloClassRoomRecordings.at(0).tpStreamId;
             });
         },
         "200|tp-6"},
        {"getAllSoloClasses", "GET", "/solo-lecture/get-all-soloclassrooms", "Token t-1", "", 200,
         Json::parse(R"({"data": [{"topic": "Optics"}]})"),
         [](S& s) {
             return settle(s.getAllSoloClasses(token),
                           [](const auto& m) { return m.data.at(0).topic; });
         },
         "200|Optics"},
        {"getAllSoloClassForTopic", "GET", "/solo-lecture/get-soloclass-for-topicbasedrecording/14",
         "Token t-1", "", 200, Json::parse(R"({"data": [{"lectureNo": 3}]})"),
         [](S& s) {
             // lectureNo arrives as a number, so it is turned into text for the comparison.
             return settle(s.getAllSoloClassForTopic(QStringLiteral("14"), token),
                           [](const auto& m) { return QString::number(m.data.at(0).lectureNo); });
         },
         "200|3"},
        {"getSoloClassDetail", "GET", "/solo-lecture/get-details-data-for-class/8", "Token t-1", "",
         200,
         Json::parse(
             R"({"status": true, "data": {"soloClassRoomRecordings": [{"stream_key": "sk"}]}})"),
         [](S& s) {
             // The list's key starts with a small s in this reply, and its stream_key has to end
             // up in streamKey.
             return settle(s.getSoloClassDetail(QStringLiteral("8"), token), [](const auto& m) {
                 return m.data.soloClassRoomRecordings.at(0).streamKey;
             });
         },
         "200|sk"},
        {"getLatestSoloClasses", "GET", "/solo-lecture/latest-room", "Token t-1", "", 200,
         Json::parse(R"({"data": [{"id": 2}]})"),
         [](S& s) {
             return settle(s.getLatestSoloClasses(token),
                           [](const auto& m) { return QString::number(m.data.at(0).id); });
         },
         "200|2"},
        {"getSoloClassTopicWiseDetails", "GET", "/solo-lecture/get-topic-details/14", "Token t-1",
         "", 200, Json::parse(R"({"totalLectures": 2, "transformedData": {"topic": "Optics"}})"),
         [](S& s) {
             // Unlike in most rows, the object read here is not under data: transformedData stands
             // at the top level beside totalLectures.
             return settle(s.getSoloClassTopicWiseDetails(QStringLiteral("14"), token),
                           [](const auto& m) { return m.transformedData.topic; });
         },
         "200|Optics"},
        {"stopSoloClassRecording", "GET", "/solo-lecture/stop-soloclass-recording/tp-6",
         "Token t-1", "", 200, Json{{"status", true}, {"data", "stopped"}},
         [](S& s) {
             // This call is a GET although it stops something, and the id is the last segment of
             // the path.
             return settle(s.stopSoloClassRecording(QStringLiteral("tp-6"), token),
                           [](const auto& m) { return m.data; });
         },
         "200|stopped"},
        {"getAllAssignmentForTopic", "GET", "/assignment/get-assignment-by-topic-id/14",
         "Token t-1", "", 200,
         Json::parse(R"({"data": [{"AssignmentFiles": [{"key": "a/b.pdf"}]}]})"),
         [](S& s) {
             // Goes down two lists, data and then AssignmentFiles, so the reply needs an entry in
             // each.
             return settle(s.getAllAssignmentForTopic(QStringLiteral("14"), token),
                           [](const auto& m) { return m.data.at(0).assignmentFiles.at(0).key; });
         },
         "200|a/b.pdf"},
        {"getAssigmentByTopicId", "GET", "/assignment/get-all-assignments-topic-id?topicId=14",
         "Token t-1", "", 200, Json::parse(R"({"data": [{"topicName": "Optics"}]})"),
         [](S& s) {
             // The topic id is a query parameter here, whereas the row above puts it in the path.
             // The route is registered without the query, and the full target is compared
             // afterwards.
             return settle(s.getAssigmentByTopicId(QStringLiteral("14"), token),
                           [](const auto& m) { return m.data.at(0).topicName; });
         },
         "200|Optics"},
        {"getRecentAssignment", "GET", "/assignment/recent-assignment", "Token t-1", "", 200,
         Json::parse(R"({"data": [{"id": 1}]})"),
         [](S& s) {
             return settle(s.getRecentAssignment(token),
                           [](const auto& m) { return QString::number(m.data.at(0).id); });
         },
         "200|1"},
        {"getLatestAssignment", "GET", "/assignment/latest-assignment", "Token t-1", "", 200,
         Json::parse(R"({"data": [{"instructorName": "Ravi"}]})"),
         [](S& s) {
             // Takes the same arguments as getRecentAssignment, so only the path and the field
             // read keep these two rows apart.
             return settle(s.getLatestAssignment(token),
                           [](const auto& m) { return m.data.at(0).instructorName; });
         },
         "200|Ravi"},
        {"deleteAssignment", "DELETE", "/assignment/delete-assignment/9", "Token t-1", "", 200,
         Json{{"message", "deleted"}},
         [](S& s) {
             return settle(s.deleteAssignment(9, token), [](const auto& m) { return m.message; });
         },
         "200|deleted"},
        {"getAllStudentFeedback", "POST", "/student-feedback/get-all-student-feedback", "Token t-1",
         R"({"limit":10,"page":1,"search":""})", 200,
         Json::parse(R"({"total": 1, "page": 1, "totalPages": 3, "message": "", "data": []})"),
         [](S& s) {
             // The empty search text must still be sent as "" and not be left out. The list in the
             // reply is empty, so the row reads totalPages, whose 3 differs from the 1 in total
             // and page.
             return settle(s.getAllStudentFeedback({10, 1, ""}, token),
                           [](const auto& m) { return QString::number(m.totalPages); });
         },
         "200|3"},
        {"createStudentFeedback", "POST", "/student-feedback/create-student-feedback", "Token t-1",
         R"({"feedback":"more","studentEmail":"a@x.in","studentName":"Asha"})", 200,
         Json::parse(R"({"message": "created", "data": {"id": 9}})"),
         [](S& s) {
             // The three texts are given by position, and the body shows which key each belongs
             // to: feedback, studentEmail, studentName.
             return settle(s.createStudentFeedback({"more", "a@x.in", "Asha"}, token),
                           [](const auto& m) { return QString::number(m.data.id); });
         },
         "200|9"},
        {"deleteStudentFeedback", "DELETE", "/student-feedback/delete-student-feedback/5",
         "Token t-1", "", 200, Json{{"message", "gone"}},
         [](S& s) {
             return settle(s.deleteStudentFeedback(5, token),
                           [](const auto& m) { return m.message; });
         },
         "200|gone"},
    };
}

class BackendOperations : public ::testing::Test {
protected:
    BackendOperations()
    {
        // The members are constructed before this body runs, so the settings are read with hosts
        // already in place and only the organisation code is changed.
        BuildSettings settings = BuildSettings::current();
        settings.videoOrgCode = QStringLiteral("org7");
        m_previous = BuildSettings::setCurrent(settings);
    }
    // Runs before hosts and backend are destroyed, so the changes are undone in the reverse of the
    // order in which they were made.
    ~BackendOperations() override { BuildSettings::setCurrent(m_previous); }

    BuildSettings m_previous;
    test::FakeBackend backend;
    test::BackendHosts hosts{backend};
};

TEST_F(BackendOperations, EachSendsItsRequestAndReadsItsReply)
{
    const auto table = operations();
    // Guards against a row being lost or added unnoticed; change the number together with the
    // table.
    EXPECT_EQ(table.size(), 40u);
    for (const Operation& op : table) {
        SCOPED_TRACE(op.name);
        // Routes are registered without the query, so "/generic/open-file?docId=12%2F3" is cut to
        // "/generic/open-file". Without a question mark find gives npos, and substr then returns
        // the whole target.
        const std::string path = op.target.substr(0, op.target.find('?'));
        backend.on(op.method, path, CannedReply::json(op.reply, op.status));
        const std::size_t before = backend.requestCount();

        RemoteDataSourceImpl source;
        // A failed call gives "failed: " and the reason, which cannot match the expected text and
        // so shows up in the test's output. As this is an EXPECT, the checks on the request still
        // follow.
        EXPECT_EQ(op.call(source), op.read);

        // Exactly one request may have been made, which rules out silent repeats. This is an
        // ASSERT because without a new request lastRequest() would describe the row before; a
        // failure here ends the test with the remaining rows not run.
        ASSERT_EQ(backend.requestCount(), before + 1);
        const auto sent = backend.lastRequest();
        EXPECT_EQ(sent.method, op.method);
        EXPECT_EQ(sent.target, op.target);
        // Checked in both directions: a row with a null authorization fails if the header is sent
        // at all.
        EXPECT_EQ(sent.hasHeader("Authorization"), op.authorization.has_value());
        if (op.authorization) {
            EXPECT_EQ(sent.header("Authorization"), *op.authorization);
        }
        EXPECT_EQ(sent.body, op.body);
        // A Content-Type is expected exactly when there is a body, so GET and DELETE must go out
        // without one.
        EXPECT_EQ(sent.hasHeader("Content-Type"), !op.body.empty());
        if (!op.body.empty()) {
            EXPECT_EQ(sent.header("Content-Type"), "application/json");
        }
    }
}

} // namespace
} // namespace ulvo
