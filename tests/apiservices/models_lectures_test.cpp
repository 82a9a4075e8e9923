/*
 * Feeds class records in JSON through the course, topic, completed, recording and upcoming answers
 * and checks what is kept and written back. One sample class goes to all five, and a shared
 * template compares the common fields, so that the tests themselves only look at the parts that
 * differ. Later tests cover absent and null parts, then bodies that must be refused. The upcoming
 * answer is the strict one: it needs its data object and its four lists, where the others accept a
 * missing or null data key as empty.
 */
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"
#include "apiservices/models/mycourses/all_lectures_for_topic_response_model.h"
#include "apiservices/models/ratingfeedback/latest_completed_class_response_model.h"
#include "apiservices/models/recording/view_recording_response_model.h"
#include "apiservices/models/upcomingclasses/all_lectures_for_upcoming_response_model.h"
#include "model_checks.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::BadReply;
using test::classKeys;
using test::concat;
using test::keysOf;
using test::reader;

// A class as the backend sends it, with every part any class record may carry.
Json fullClass()
{
    // 12.9 and 3.0 go into whole-number fields, and unknown is a key that must be skipped. Records
    // without files, recordings or a leaderboard have to read this same body without failing. A
    // value changed here must also be changed in expectClassFields.
    return Json::parse(R"({
        "id": 12.9, "roomId": "r-1", "scheduledDate": "2026-12-15T00:00:00.000Z",
        "scheduledStartTime": "09:30:00", "scheduledEndTime": "10:30:00", "mentorId": "m1",
        "mentorName": "Ravi", "mentorEmail": "ravi@x.in", "mentorMobile": "99",
        "muteAllStudents": true, "blockStudentsCamera": false, "subjectId": "7",
        "subjectName": "Physics", "classStatus": "FINISHED", "classType": "regular",
        "classLevel": "L2", "createdAt": "c", "updatedAt": "u", "unknown": [1, 2],
        "LiveClassRoomFiles": [{"id": 5, "key": "files/a.pdf", "isDownloadable": true}],
        "LiveClassRoomDetail": {"topicId": "14", "topicName": "Optics", "lectureNo": 3.0,
                                "agenda": "a\r\nb", "description": "d"},
        "LiveClassRoomRecordings": [{"tpStreamId": "tp-1", "rtmp_url": "rtmp://x",
                                     "stream_key": "sk"}],
        "LeaderBoards": [{"peerName": "Asha", "correctAnswers": 4}]})");
}

// A template lets the same checks run on record types that share these member names. The lines are
// EXPECT, not ASSERT, so a wrong field does not hide the ones after it.
template <typename Class> void expectClassFields(const Class& c)
{
    // The sample sends 12.9; the fraction is dropped, not rounded, which would give 13.
    EXPECT_EQ(c.id, 12);
    EXPECT_EQ(c.roomId, "r-1");
    EXPECT_EQ(c.scheduledDate, "2026-12-15T00:00:00.000Z");
    EXPECT_EQ(c.scheduledStartTime, "09:30:00");
    EXPECT_EQ(c.scheduledEndTime, "10:30:00");
    EXPECT_EQ(c.mentorId, "m1");
    EXPECT_EQ(c.mentorName, "Ravi");
    EXPECT_EQ(c.mentorEmail, "ravi@x.in");
    EXPECT_EQ(c.mentorMobile, "99");
    EXPECT_TRUE(c.muteAllStudents);
    EXPECT_FALSE(c.blockStudentsCamera);
    EXPECT_EQ(c.subjectId, "7");
    EXPECT_EQ(c.subjectName, "Physics");
    EXPECT_EQ(c.classStatus, "FINISHED");
    EXPECT_EQ(c.classType, "regular");
    EXPECT_EQ(c.classLevel, "L2");
    EXPECT_EQ(c.createdAt, "c");
    EXPECT_EQ(c.updatedAt, "u");
    EXPECT_EQ(c.liveClassRoomDetail.topicId, "14");
    EXPECT_EQ(c.liveClassRoomDetail.topicName, "Optics");
    EXPECT_EQ(c.liveClassRoomDetail.lectureNo, 3);
}

TEST(ClassRecords, EachReadsItsOwnPartsAndWritesThemInOrder)
{
    const Json one = fullClass();

    const auto course = AllLecturesForCourseResponseModel::fromJson(
        Json{{"message", "ok"}, {"data", Json::array({one})}});
    EXPECT_EQ(course.message, "ok");
    // ASSERT ends the test on a wrong count, before data[0] would reach past the end of an empty
    // list.
    ASSERT_EQ(course.data.size(), 1u);
    expectClassFields(course.data[0]);
    ASSERT_EQ(course.data[0].liveClassRoomFiles.size(), 1u);
    EXPECT_EQ(course.data[0].liveClassRoomFiles[0].key, "files/a.pdf");
    // The expected order is the shared class keys, then the record's own parts. Recordings,
    // leaderboard and the unknown key were in the input and must not show up in the output.
    EXPECT_EQ(keysOf(course.data[0].toJson()),
              concat(classKeys, {"LiveClassRoomFiles", "LiveClassRoomDetail"}));
    EXPECT_EQ(keysOf(course.toJson()), (std::vector<std::string>{"message", "data"}));

    // The topic record keeps no files, whatever the answer carries.
    const auto topic =
        AllLecturesForTopicResponseModel::fromJson(Json{{"data", Json::array({one})}});
    ASSERT_EQ(topic.data.size(), 1u);
    expectClassFields(topic.data[0]);
    EXPECT_EQ(keysOf(topic.data[0].toJson()), concat(classKeys, {"LiveClassRoomDetail"}));

    const auto completed =
        LatestCompletedClassesResponseModel::fromJson(Json{{"data", Json::array({one})}});
    ASSERT_EQ(completed.data.size(), 1u);
    expectClassFields(completed.data[0]);
    // This record writes its detail before the class keys, the reverse of the course and topic
    // records, so the arguments to concat are swapped.
    EXPECT_EQ(keysOf(completed.data[0].toJson()), concat({"LiveClassRoomDetail"}, classKeys));
    EXPECT_EQ(keysOf(completed.toJson()), (std::vector<std::string>{"data"}));

    // The recording keeps files, detail and streams, and no leaderboard.
    const auto recording =
        ViewRecordingResponseModel::fromJson(Json{{"status", true}, {"data", one}});
    // Here data is a single class object, not a list, so it goes to the checks without a size
    // assertion.
    EXPECT_TRUE(recording.status);
    expectClassFields(recording.data);
    ASSERT_EQ(recording.data.liveClassRoomRecordings.size(), 1u);
    EXPECT_EQ(recording.data.liveClassRoomRecordings[0].tpStreamId, "tp-1");
    EXPECT_EQ(recording.data.liveClassRoomRecordings[0].rtmpUrl, "rtmp://x");
    EXPECT_EQ(recording.data.liveClassRoomFiles.size(), 1u);
    EXPECT_EQ(keysOf(recording.data.toJson()),
              concat(classKeys,
                     {"LiveClassRoomFiles", "LiveClassRoomDetail", "LiveClassRoomRecordings"}));
    EXPECT_EQ(keysOf(recording.toJson()), (std::vector<std::string>{"status", "data"}));
}

TEST(ClassRecords, MissingOrNullPartsGiveEmptyForms)
{
    const auto course = AllLecturesForCourseResponseModel::fromJson(Json::object());
    EXPECT_TRUE(course.message.isEmpty());
    EXPECT_TRUE(course.data.empty());
    EXPECT_TRUE(AllLecturesForTopicResponseModel::fromJson(Json{{"data", nullptr}}).data.empty());

    const auto completed = LatestCompletedClassesResponseModel::fromJson(
        Json::parse(R"({"data": [{"id": 3, "mentorName": "Ravi"}]})"));
    ASSERT_EQ(completed.data.size(), 1u);
    // The entry has no LiveClassRoomDetail at all, yet the record still holds a detail, with an
    // empty topicName and id 0.
    EXPECT_EQ(completed.data[0].liveClassRoomDetail.topicName, "");
    EXPECT_EQ(completed.data[0].liveClassRoomDetail.id, 0);

    // One body lacks both keys and the other sends them as null; the two must end in the same
    // record. SCOPED_TRACE adds the body to a failure message, since the checks are shared.
    for (const char* body : {R"({})", R"({"data": null, "status": null})"}) {
        SCOPED_TRACE(body);
        const auto recording = ViewRecordingResponseModel::fromJson(Json::parse(body));
        EXPECT_FALSE(recording.status);
        EXPECT_EQ(recording.data.id, 0);
        EXPECT_TRUE(recording.data.roomId.isEmpty());
        EXPECT_TRUE(recording.data.liveClassRoomRecordings.empty());
        EXPECT_TRUE(recording.data.liveClassRoomFiles.empty());
        // The empty record writes every key with its empty value.
        EXPECT_EQ(recording.data.toJson().dump(), RecordVideoResponseModelData{}.toJson().dump());
    }
    // The comparison in the loop would also hold if both sides were wrong in the same way, so a
    // few default values are pinned by hand here.
    const Json empty = RecordVideoResponseModelData{}.toJson();
    EXPECT_EQ(empty["id"], 0);
    EXPECT_EQ(empty["muteAllStudents"], false);
    EXPECT_EQ(empty["LiveClassRoomDetail"]["lectureNo"], 0);
    EXPECT_EQ(empty["LiveClassRoomRecordings"], Json::array());

    // Keys are matched with their case: these files are not the record's files.
    const auto lower = AllLecturesForCourseResponseModelData::fromJson(
        Json::parse(R"({"liveClassRoomFiles": [{"id": 1}], "liveclassroomdetail": 5})"));
    // The number under liveclassroomdetail would not fit a detail object, so getting a record back
    // at all shows that this key was skipped.
    EXPECT_TRUE(lower.liveClassRoomFiles.empty());
}

TEST(UpcomingClasses, NeedsAllFourListsUnderCapitalKeys)
{
    // Four empty lists are enough: the keys must be there, but none needs an entry.
    const auto empty = AllLecturesForUpcomingResponseModel::fromJson(
        Json::parse(R"({"data": {"Ongoing": [], "Today": [], "Week": [], "Completed": []}})"));
    EXPECT_TRUE(empty.data.ongoing.empty() && empty.data.today.empty() && empty.data.week.empty() &&
                empty.data.completed.empty());

    // Starts from the minimal valid form and fills two lists. Today gets the full class, Completed
    // a record with only id and classStatus, which is accepted because fields inside a class may
    // be missing even though the four lists may not.
    Json lists = Json::parse(R"({"Ongoing": [], "Today": [], "Week": [], "Completed": []})");
    lists["Today"].push_back(fullClass());
    lists["Completed"].push_back(Json{{"id", 9}, {"classStatus", "FINISHED"}});
    const auto read = AllLecturesForUpcomingResponseModel::fromJson(Json{{"data", lists}});
    ASSERT_EQ(read.data.today.size(), 1u);
    expectClassFields(read.data.today[0]);
    ASSERT_EQ(read.data.completed.size(), 1u);
    EXPECT_EQ(read.data.completed[0].id, 9);
    EXPECT_EQ(keysOf(read.data.toJson()),
              (std::vector<std::string>{"Ongoing", "Today", "Week", "Completed"}));
    EXPECT_EQ(keysOf(read.toJson()), (std::vector<std::string>{"data"}));
}

TEST(ClassRecords, RefuseWrongTypesMissingRequiredKeysAndBadItems)
{
    using Course = AllLecturesForCourseResponseModel;
    using Upcoming = AllLecturesForUpcomingResponseModel;
    // For the course, topic, completed and recording answers missing fields are allowed, so only
    // the wrong type can cause the refusal. The upcoming rows fail on absence, null and key case
    // as well; where one list is at fault the other three are present and empty, so that list
    // alone is to blame.
    test::expectAllRefused({
        {"id as text", reader<Course>(), R"({"data": [{"id": "4"}]})"},
        {"roomId as number", reader<Course>(), R"({"data": [{"roomId": 4}]})"},
        {"flag as number", reader<Course>(), R"({"data": [{"muteAllStudents": 1}]})"},
        {"message as number", reader<Course>(), R"({"message": 1})"},
        {"data not a list", reader<Course>(), R"({"data": {"id": 1}})"},
        {"null class", reader<Course>(), R"({"data": [null]})"},
        {"null file", reader<Course>(), R"({"data": [{"LiveClassRoomFiles": [null]}]})"},
        {"files as object", reader<Course>(), R"({"data": [{"LiveClassRoomFiles": {}}]})"},
        {"file id as text", reader<Course>(),
         R"({"data": [{"LiveClassRoomFiles": [{"id": "5"}]}]})"},
        {"detail as list", reader<Course>(), R"({"data": [{"LiveClassRoomDetail": []}]})"},
        {"lectureNo as text", reader<AllLecturesForTopicResponseModel>(),
         R"({"data": [{"LiveClassRoomDetail": {"lectureNo": "4"}}]})"},
        {"topicId as number", reader<LatestCompletedClassesResponseModel>(),
         R"({"data": [{"LiveClassRoomDetail": {"topicId": 14}}]})"},
        {"recording item as text", reader<ViewRecordingResponseModel>(),
         R"({"data": {"LiveClassRoomRecordings": ["tp-1"]}})"},
        {"recording data as list", reader<ViewRecordingResponseModel>(), R"({"data": []})"},
        {"status as text", reader<ViewRecordingResponseModel>(), R"({"status": "true"})"},
        {"upcoming without data", reader<Upcoming>(), R"({})"},
        {"upcoming null data", reader<Upcoming>(), R"({"data": null})"},
        {"upcoming without Completed", reader<Upcoming>(),
         R"({"data": {"Ongoing": [], "Today": [], "Week": []}})"},
        {"upcoming null Ongoing", reader<Upcoming>(),
         R"({"data": {"Ongoing": null, "Today": [], "Week": [], "Completed": []}})"},
        {"upcoming Week not a list", reader<Upcoming>(),
         R"({"data": {"Ongoing": [], "Today": [], "Week": {}, "Completed": []}})"},
        {"upcoming lower-case keys", reader<Upcoming>(),
         R"({"data": {"ongoing": [], "today": [], "week": [], "completed": []}})"},
    });
}

} // namespace
} // namespace ulvo
