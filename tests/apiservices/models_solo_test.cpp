/*
 * Checks the solo-class answers: the detail, the two lists, the per-topic details and the
 * recording. The keys for files and recordings are spelt differently from answer to answer, so
 * some sample bodies place look-alike keys beside the right ones and check that only the right one
 * is read. The detail answer needs both status and data, while the others turn an empty object
 * into an empty record. The last test collects bodies that must be refused.
 */
#include "apiservices/models/recording/view_solo_recording_response_model.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"
#include "apiservices/models/soloclasses/latest_solo_classes_response_model.h"
#include "apiservices/models/soloclasses/soloclass_detail_response_model.h"
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"
#include "model_checks.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::keysOf;
using test::reader;

TEST(SoloClassDetail, ReadsDetailsFilesAndRecordingsUnderTheirExactKeys)
{
    // Two entries are decoys: soloClassRoomFiles holds a file with id 99, and the second recording
    // has rtmpUrl set to wrong next to rtmp_url. Reading either by mistake shows up in the values
    // checked below. The lower-case r in soloClassroomDetails is part of the key; the file and
    // recording keys have a capital R.
    const auto m = SoloClassDetailResponseModel::fromJson(Json::parse(R"({
        "status": true,
        "data": {
            "soloClassroomDetails": {"id": 8, "lectureNo": 3.7, "mentorName": "Ravi",
                                     "subjectId": "1", "topicId": "14", "topic": "Optics",
                                     "agenda": "a", "description": "d"},
            "soloClassRoomFile": [{"id": 2, "key": "solo/notes.pdf"}],
            "soloClassRoomFiles": [{"id": 99}],
            "soloClassRoomRecordings": [{"tpStreamId": "tp-9"},
                                        {"id": 4, "soloClassRoomId": 8, "tpStreamId": "tp-1",
                                         "rtmp_url": "rtmp://in", "stream_key": "sk",
                                         "rtmpUrl": "wrong", "status": "Live"}]}})"));
    EXPECT_TRUE(m.status);
    const auto& details = m.data.soloClassroomDetails;
    EXPECT_EQ(details.id, 8);
    // 3.7 is cut to 3, not rounded to 4.
    EXPECT_EQ(details.lectureNo, 3);
    EXPECT_EQ(details.topicId, "14");
    EXPECT_EQ(details.topic, "Optics");
    ASSERT_EQ(m.data.soloClassRoomFile.size(), 1u); // only the singular key holds the files
    EXPECT_EQ(m.data.soloClassRoomFile[0].key, "solo/notes.pdf");
    ASSERT_EQ(m.data.soloClassRoomRecordings.size(), 2u);
    // A recording with only a stream id is kept in its place with zero numbers and empty texts, so
    // position 0 is the sparse one and position 1 the full one.
    const auto& bare = m.data.soloClassRoomRecordings[0];
    EXPECT_EQ(bare.tpStreamId, "tp-9");
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.soloClassRoomId, 0);
    EXPECT_TRUE(bare.key.isEmpty() && bare.rtmpUrl.isEmpty() && bare.streamKey.isEmpty());
    const auto& full = m.data.soloClassRoomRecordings[1];
    EXPECT_EQ(full.soloClassRoomId, 8);
    EXPECT_EQ(full.rtmpUrl, "rtmp://in");
    EXPECT_EQ(full.streamKey, "sk");

    EXPECT_EQ(keysOf(m.data.toJson()),
              (std::vector<std::string>{"soloClassroomDetails", "soloClassRoomFile",
                                        "soloClassRoomRecordings"}));
    // rtmp_url and stream_key come last and keep their underscores. The input had no createdAt or
    // updatedAt, yet both are written, because the set of keys does not depend on what was sent.
    EXPECT_EQ(keysOf(full.toJson()),
              (std::vector<std::string>{"id", "soloClassRoomId", "key", "tpStreamId", "status",
                                        "createdAt", "updatedAt", "rtmp_url", "stream_key"}));
    EXPECT_EQ(
        keysOf(details.toJson()),
        (std::vector<std::string>{"id", "lectureNo", "mentorName", "subjectId", "topicId", "topic",
                                  "agenda", "description", "createdAt", "updatedAt"}));
    // The screens read the raw answer's "data" again; that gives the same record.
    EXPECT_EQ(SoloClassDetail::fromJson(m.toJson()["data"]).toJson().dump(),
              m.data.toJson().dump());
}

TEST(SoloClassDetail, EmptyDataGivesTheEmptyForm)
{
    // The data object has to be there, but nothing in it does: with {} the details, files and
    // recordings take their empty forms.
    const auto m =
        SoloClassDetailResponseModel::fromJson(Json::parse(R"({"status": true, "data": {}})"));
    EXPECT_TRUE(m.status);
    EXPECT_EQ(m.data.soloClassroomDetails.id, 0);
    EXPECT_TRUE(m.data.soloClassroomDetails.topic.isEmpty());
    EXPECT_TRUE(m.data.soloClassRoomFile.empty());
    EXPECT_TRUE(m.data.soloClassRoomRecordings.empty());
    // Comparing with a default-built SoloClassDetail covers the fields not named above.
    EXPECT_EQ(m.data.toJson().dump(), SoloClassDetail{}.toJson().dump());
}

TEST(SoloAnswers, ListsTopicDetailsAndRecordingsRead)
{
    const auto all = AllSoloClassesResponseModel::fromJson(Json::parse(
        R"({"data": [{"id": 1, "topicId": "14", "lectureNo": -2.5, "topic": "Optics"},
                     {"id": 1, "topicId": "14", "lectureNo": -2.5, "topic": "Optics"}]})"));
    ASSERT_EQ(all.data.size(), 2u); // equal entries both kept
    // -2.5 becomes -2: the fraction is cut toward zero, while rounding down would give -3.
    EXPECT_EQ(all.data[1].lectureNo, -2);
    EXPECT_EQ(all.data[1].topicId, "14");
    // A list entry writes id and lectureNo at the end, whereas the detail record writes them
    // first, so the two orders cannot share one expected list.
    EXPECT_EQ(
        keysOf(all.data[0].toJson()),
        (std::vector<std::string>{"subjectId", "mentorName", "topicId", "topic", "agenda",
                                  "description", "createdAt", "updatedAt", "id", "lectureNo"}));
    const auto latest =
        LatestSoloClassesResponseModel::fromJson(Json::parse(R"({"data": [{"id": 2}]})"));
    ASSERT_EQ(latest.data.size(), 1u);
    EXPECT_EQ(latest.data[0].id, 2);
    EXPECT_TRUE(LatestSoloClassesResponseModel::fromJson(Json::object()).data.empty());

    // Here the keys start with a capital S. The look-alike with a small s holds two files, so a
    // count of one and id 3 together prove which key was read; a mix of both would give three.
    const auto topic = SoloclassTopicwiseDetailsResponseModel::fromJson(Json::parse(
        R"({"totalLectures": 2, "transformedData": {"topic": "Optics", "topicId": "14",
             "SoloClassRoomRecordings": [{"tpStreamId": "tp-1"}],
             "SoloClassRoomFiles": [{"id": 3}], "soloClassRoomFiles": [{"id": 4}, {"id": 5}]}})"));
    EXPECT_EQ(topic.totalLectures, 2);
    ASSERT_EQ(topic.transformedData.soloClassRoomFiles.size(), 1u);
    EXPECT_EQ(topic.transformedData.soloClassRoomFiles[0].id, 3);
    EXPECT_EQ(topic.transformedData.soloClassRoomRecordings.at(0).tpStreamId, "tp-1");
    // With only the small-s key present the list stays empty, so that key is not used as a
    // fallback either.
    const auto smallS = SoloclassTopicwiseDetailsResponseModel::fromJson(
        Json::parse(R"({"transformedData": {"soloClassRoomFiles": [{"id": 4}]}})"));
    EXPECT_TRUE(smallS.transformedData.soloClassRoomFiles.empty());
    const auto emptyTopic = SoloclassTopicwiseDetailsResponseModel::fromJson(Json::object());
    // Without transformedData the nested record still exists and is empty, in contrast to the
    // detail answer, which refuses a missing data key.
    EXPECT_EQ(emptyTopic.totalLectures, 0);
    EXPECT_TRUE(emptyTopic.transformedData.topicId.isEmpty());
    EXPECT_EQ(keysOf(topic.transformedData.toJson()),
              (std::vector<std::string>{"subjectId", "topicId", "topic", "SoloClassRoomRecordings",
                                        "SoloClassRoomFiles"}));

    const auto recording = ViewSoloRecordingResponseModel::fromJson(Json::parse(
        R"({"status": true, "data": {"id": 6, "lectureNo": 12, "topic": "Optics",
             "SoloClassRoomFiles": [{"id": 1}], "SoloClassRoomRecordings": [{"tpStreamId": "a"}]}})"));
    EXPECT_TRUE(recording.status);
    EXPECT_EQ(recording.data.lectureNo, 12);
    EXPECT_EQ(recording.data.soloClassRoomFiles.size(), 1u);
    EXPECT_EQ(recording.data.soloClassRoomRecordings.at(0).tpStreamId, "a");
    EXPECT_EQ(keysOf(recording.data.toJson()),
              (std::vector<std::string>{"id", "lectureNo", "description", "subjectId", "topicId",
                                        "topic", "agenda", "mentorName", "createdAt", "updatedAt",
                                        "SoloClassRoomFiles", "SoloClassRoomRecordings"}));
    // Neither status nor data is required here: status reads as false, and the nested record
    // writes the same text as a default-built one.
    const auto none = ViewSoloRecordingResponseModel::fromJson(Json::object());
    EXPECT_FALSE(none.status);
    EXPECT_EQ(none.data.toJson().dump(), RecordSoloVideoResponseModelData{}.toJson().dump());
}

TEST(SoloAnswers, RefuseWrongTypesMissingRequiredKeysAndBadItems)
{
    using Detail = SoloClassDetailResponseModel;
    // Rows for the detail answer that aim at something inside data also send status, because that
    // key is required and its absence would cause the refusal by itself. The other answers need no
    // such padding, so their bodies hold just the faulty part.
    test::expectAllRefused({
        {"detail without status", reader<Detail>(), R"({"data": {}})"},
        {"detail with null status", reader<Detail>(), R"({"status": null, "data": {}})"},
        {"detail without data", reader<Detail>(), R"({"status": true})"},
        {"detail with null data", reader<Detail>(), R"({"status": true, "data": null})"},
        {"detail data as list", reader<Detail>(), R"({"status": true, "data": []})"},
        {"lectureNo as text", reader<Detail>(),
         R"({"status": true, "data": {"soloClassroomDetails": {"lectureNo": "3"}}})"},
        {"topicId as number", reader<AllSoloClassesResponseModel>(),
         R"({"data": [{"topicId": 14}]})"},
        {"subjectId as number", reader<ViewSoloRecordingResponseModel>(),
         R"({"data": {"subjectId": 1}})"},
        {"null recording", reader<Detail>(),
         R"({"status": true, "data": {"soloClassRoomRecordings": [null]}})"},
        {"recording room id as text", reader<SoloclassTopicwiseDetailsResponseModel>(),
         R"({"transformedData": {"SoloClassRoomRecordings": [{"soloClassRoomId": "8"}]}})"},
        {"file as text", reader<ViewSoloRecordingResponseModel>(),
         R"({"data": {"SoloClassRoomFiles": ["a.pdf"]}})"},
        {"files as object", reader<Detail>(),
         R"({"status": true, "data": {"soloClassRoomFile": {}}})"},
        {"transformedData as list", reader<SoloclassTopicwiseDetailsResponseModel>(),
         R"({"transformedData": []})"},
        {"latest data as object", reader<LatestSoloClassesResponseModel>(), R"({"data": {}})"},
    });
}

} // namespace
} // namespace ulvo
