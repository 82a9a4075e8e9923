/*
 * Tests the class record that carries files, detail, recordings and leaderboard together, and the
 * two replies that wrap it. One sample class feeds the read test, the write test and the reply
 * test. The record itself is lenient: absent or null fields take empty values and unknown keys are
 * skipped, yet a wrong type fails even deep inside a nested part. The replies around it are strict
 * and throw json::ReadError when a required envelope key is absent, null or of the wrong type.
 */
#include "apiservices/models/liveclass/liveclass_preview_response_model.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "model_checks.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;

// A change to a value here must be carried into the tests below, which repeat many of them as
// literals; the counts matter too, as the reply test expects both leaderboard entries.
Json realisticClass()
{
    return Json::parse(R"({
        "id": 311, "roomId": "r-311", "scheduledDate": "2024-05-02T00:00:00.000Z",
        "scheduledStartTime": "16:30:00", "scheduledEndTime": "17:30:00",
        "mentorId": "m-4", "mentorName": "Asha Rao", "mentorEmail": "asha@ulvo.in",
        "mentorMobile": "9000000001", "muteAllStudents": true, "blockStudentsCamera": false,
        "subjectId": "2", "subjectName": "Physics", "classStatus": "FINISHED",
        "classType": "Regular", "classLevel": "Level_Alpha",
        "createdAt": "2024-04-30T10:00:00.000Z", "updatedAt": "2024-05-02T17:31:00.000Z",
        "unknownKey": {"ignored": true},
        "LiveClassRoomFiles": [
            {"id": 90, "key": "uploads/notes.pdf", "isDownloadable": true, "isShareable": false,
             "createdAt": "c", "updatedAt": "u"}],
        "LiveClassRoomDetail": {
            "id": 5, "chapterId": "12", "chapterName": "Optics", "topicId": "77",
            "topicName": "Lenses", "agenda": "One\r\nTwo", "description": "d",
            "classRoomId": 311, "lectureNo": 4, "createdAt": "c", "updatedAt": "u"},
        "LiveClassRoomRecordings": [
            {"id": 1, "key": "k", "tpStreamId": "tp-9", "status": "Completed",
             "rtmp_url": "rtmp://ingest/live", "stream_key": "sk-1"}],
        "LeaderBoards": [
            {"id": 3, "classRoomId": 311, "correctAnswers": 4, "combinedResponseTime": 37,
             "peerId": "p1", "peerName": "Ravi", "peerEmail": "ravi@ulvo.in"},
            {"id": 4, "classRoomId": 311, "correctAnswers": 2, "combinedResponseTime": 12.8,
             "peerId": "p2", "peerName": "Mira", "peerEmail": "mira@ulvo.in"}]
    })");
}

TEST(LiveClassRecord, ReadsARealisticClassWithAllItsParts)
{
    const auto r = LecturesDetailResponseModelData::fromJson(realisticClass());
    EXPECT_EQ(r.id, 311);
    EXPECT_EQ(r.roomId, QStringLiteral("r-311"));
    EXPECT_EQ(r.scheduledStartTime, QStringLiteral("16:30:00"));
    EXPECT_EQ(r.mentorName, QStringLiteral("Asha Rao"));
    EXPECT_TRUE(r.muteAllStudents);
    EXPECT_FALSE(r.blockStudentsCamera);
    EXPECT_EQ(r.subjectId, QStringLiteral("2"));
    EXPECT_EQ(r.classStatus, QStringLiteral("FINISHED"));
    EXPECT_EQ(r.updatedAt, QStringLiteral("2024-05-02T17:31:00.000Z"));
    ASSERT_EQ(r.liveClassRoomFiles.size(), 1u);
    EXPECT_EQ(r.liveClassRoomFiles[0].id, 90);
    EXPECT_EQ(r.liveClassRoomFiles[0].key, QStringLiteral("uploads/notes.pdf"));
    EXPECT_TRUE(r.liveClassRoomFiles[0].isDownloadable);
    EXPECT_EQ(r.liveClassRoomDetail.topicName, QStringLiteral("Lenses"));
    EXPECT_EQ(r.liveClassRoomDetail.agenda, QStringLiteral("One\r\nTwo"));
    EXPECT_EQ(r.liveClassRoomDetail.lectureNo, 4);
    ASSERT_EQ(r.liveClassRoomRecordings.size(), 1u);
    EXPECT_EQ(r.liveClassRoomRecordings[0].tpStreamId, QStringLiteral("tp-9"));
    // The sample's key is rtmp_url, with an underscore, while the member is rtmpUrl; stream_key
    // and streamKey differ the same way.
    EXPECT_EQ(r.liveClassRoomRecordings[0].rtmpUrl, QStringLiteral("rtmp://ingest/live"));
    EXPECT_EQ(r.liveClassRoomRecordings[0].streamKey, QStringLiteral("sk-1"));
    ASSERT_EQ(r.leaderBoards.size(), 2u); // in the order received
    EXPECT_EQ(r.leaderBoards[0].peerName, QStringLiteral("Ravi"));
    // Sent as 12.8 and cut to 12; rounding would give 13.
    EXPECT_EQ(r.leaderBoards[1].combinedResponseTime, 12);
}

TEST(LiveClassRecord, WritesEveryKeyInDeclaredOrderAndReadsBackTheSame)
{
    const Json original = realisticClass();
    const Json written = LecturesDetailResponseModelData::fromJson(original).toJson();
    const std::vector<std::string> keys = test::keysOf(written);
    const std::vector<std::string> declared =
        test::concat(test::classKeys, {"LiveClassRoomFiles", "LiveClassRoomDetail",
                                       "LiveClassRoomRecordings", "LeaderBoards"});
    // Vectors compare by position, so a moved key fails here as well as a missing or added one.
    // The expected list is the shared class keys followed by the four parts.
    EXPECT_EQ(keys, declared);
    EXPECT_EQ(written["LiveClassRoomRecordings"][0]["rtmp_url"], "rtmp://ingest/live");
    EXPECT_EQ(written["LeaderBoards"][1]["combinedResponseTime"], 12);
    // Reading the written form and writing it again must change nothing. The comparison starts
    // from written, not original, because the first read has already dropped the unknown key and
    // the fraction.
    EXPECT_EQ(LecturesDetailResponseModelData::fromJson(written).toJson(), written);
}

TEST(LiveClassRecord, EmptyObjectGivesTheEmptyRecord)
{
    // The default-built record is the yardstick: reading an empty object must write the same JSON.
    // The literals after it pin what that JSON holds, since two equal records could still share a
    // wrong default.
    const Json empty = LecturesDetailResponseModelData().toJson();
    EXPECT_EQ(LecturesDetailResponseModelData::fromJson(Json::object()).toJson(), empty);
    EXPECT_EQ(empty["id"], 0);
    EXPECT_EQ(empty["roomId"], "");
    EXPECT_EQ(empty["muteAllStudents"], false);
    EXPECT_EQ(empty["LiveClassRoomFiles"], Json::array());
    EXPECT_EQ(empty["LiveClassRoomDetail"], LiveClassRoomDetail().toJson());
    EXPECT_EQ(empty["LiveClassRoomDetail"]["lectureNo"], 0);
}

TEST(LiveClassRecord, ReadsLeniently)
{
    struct Case {
        const char* json;
        // Each case brings its own check, because the bodies touch different members. The checks
        // are generic lambdas, turned into one std::function type so that they fit in the same
        // array.
        std::function<void(const LecturesDetailResponseModelData&)> check;
    };
    // Fractions are cut toward zero for both signs: 12.9 gives 12 and -3.5 gives -3, where
    // rounding down would give -4.
    const Case cases[] = {
        {R"({"id": 12.9})", [](const auto& r) { EXPECT_EQ(r.id, 12); }},
        {R"({"id": -3.5})", [](const auto& r) { EXPECT_EQ(r.id, -3); }},
        {R"({"roomId": null, "LiveClassRoomDetail": null, "LeaderBoards": null})",
         [](const auto& r) {
             EXPECT_TRUE(r.roomId.isEmpty());
             EXPECT_EQ(r.liveClassRoomDetail.id, 0);
             EXPECT_TRUE(r.leaderBoards.empty());
         }},
        {R"({"LiveClassRoomFiles": []})",
         [](const auto& r) { EXPECT_TRUE(r.liveClassRoomFiles.empty()); }},
        // Keys are matched exactly: another case or spelling is an unknown key.
        {R"({"liveClassRoomFiles": [{"id": 1}], "LiveClassRoomRecordings": [
            {"rtmpUrl": "a", "RTMP_URL": "b", "streamKey": "c", "Stream_key": "d"}]})",
         [](const auto& r) {
             EXPECT_TRUE(r.liveClassRoomFiles.empty());
             // The entry counts although none of its keys is known: it becomes a recording with
             // empty fields rather than being skipped.
             ASSERT_EQ(r.liveClassRoomRecordings.size(), 1u);
             EXPECT_TRUE(r.liveClassRoomRecordings[0].rtmpUrl.isEmpty());
             EXPECT_TRUE(r.liveClassRoomRecordings[0].streamKey.isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        c.check(LecturesDetailResponseModelData::fromJson(Json::parse(c.json)));
    }
}

TEST(LiveClassRecord, FailsOnAWrongTypeAnywhere)
{
    // Everything else in these bodies is absent, and absence is allowed, so the wrong type is what
    // makes each one fail. The faults range from a top-level field to a field of an item in a
    // nested list.
    const char* cases[] = {
        R"({"id": "311"})",
        R"({"roomId": 311})",
        R"({"muteAllStudents": 1})",
        R"({"classStatus": ["FINISHED"]})",
        R"({"LiveClassRoomDetail": {"lectureNo": "4"}})",
        R"({"LiveClassRoomDetail": {"topicId": 77}})",
        R"({"LiveClassRoomDetail": []})",
        R"({"LiveClassRoomFiles": [null]})",
        R"({"LiveClassRoomFiles": {"id": 1}})",
        R"({"LiveClassRoomFiles": [{"isShareable": "no"}]})",
        R"({"LiveClassRoomRecordings": [1]})",
        R"({"LiveClassRoomRecordings": [{"rtmp_url": 5}]})",
        R"({"LeaderBoards": [{"peerId": 7}]})",
        R"({"LeaderBoards": [{"correctAnswers": "4"}]})",
    };
    for (const char* c : cases)
        EXPECT_THROW(LecturesDetailResponseModelData::fromJson(Json::parse(c)), json::ReadError)
            << c;
}

TEST(LiveClassReplies, RequireTheirEnvelopeKeys)
{
    const Json cls = realisticClass();
    EXPECT_EQ(LiveClassPreviewResponseModel::fromJson({{"data", cls}}).data.roomId,
              QStringLiteral("r-311"));
    // The data key must hold an object but may hold an empty one; leniency begins inside the
    // record.
    EXPECT_EQ(LiveClassPreviewResponseModel::fromJson({{"data", Json::object()}}).data.id, 0);

    const auto detail = LectureDetailByRoomIdResponseModel::fromJson(
        {{"message", "ok"}, {"data", {{"liveClassRoom", cls}, {"questionLogCount", 7.0}}}});
    EXPECT_EQ(detail.message, QStringLiteral("ok"));
    EXPECT_EQ(detail.data.questionLogCount, 7);
    EXPECT_EQ(detail.data.liveClassRoom.leaderBoards.size(), 2u);

    // Key absent, null, and a list where an object belongs. All three are refused, and if a check
    // fails the dumped body tells which one got through.
    const Json failing[] = {
        Json::object(),
        {{"data", nullptr}},
        {{"data", Json::array()}},
    };
    for (const Json& j : failing)
        EXPECT_THROW(LiveClassPreviewResponseModel::fromJson(j), json::ReadError) << j.dump();

    // Complete and valid, so rows that use it can only fail through their message. The rows after
    // those keep a good message and damage data instead: left out, or with one inner key absent,
    // null or of the wrong type.
    const Json completeData = {{"liveClassRoom", cls}, {"questionLogCount", 3}};
    const Json failingDetail[] = {
        {{"data", completeData}}, // no message
        {{"message", nullptr}, {"data", completeData}},
        {{"message", 1}, {"data", completeData}},
        {{"message", "ok"}}, // no data
        {{"message", "ok"}, {"data", {{"liveClassRoom", cls}}}},
        {{"message", "ok"}, {"data", {{"liveClassRoom", cls}, {"questionLogCount", "3"}}}},
        {{"message", "ok"}, {"data", {{"questionLogCount", 3}}}},
        {{"message", "ok"}, {"data", {{"liveClassRoom", nullptr}, {"questionLogCount", 3}}}},
    };
    for (const Json& j : failingDetail)
        EXPECT_THROW(LectureDetailByRoomIdResponseModel::fromJson(j), json::ReadError) << j.dump();
}

} // namespace
} // namespace ulvo
