/*
 * Turns socket message records into JSON and back and checks what their readers accept. Each
 * record type is wrapped in a RoundTrip function, so that the same parameterised tests can run on
 * types that share no base class. A case supplies a full object and the defaults an empty object
 * reads as, and the tests derive their null and wrong-type inputs from the full one. The last test
 * covers rules that one table row cannot show, such as rounding, list length and nested records.
 */
#include "socket/models/chat_message_model.h"
#include "socket/models/increase_poll_time_model.h"
#include "socket/models/leaderboard_model.h"
#include "socket/models/peers_data_model.h"
#include "socket/models/poll_data_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace ulvo {
namespace {

using json::Json;

// Reads the JSON with the record's reader and writes it back with its writer.
using RoundTrip = std::function<Json(const Json&)>;

// The function object hides T, so that records of different types fit into one table of cases. T
// needs a static fromJson and a toJson.
template <typename T> RoundTrip roundTrip()
{
    return [](const Json& j) { return T::fromJson(j).toJson(); };
}

// Both texts go through Json::parse and dump before they are compared, so their spacing does not
// matter, but the order of their keys does.
struct RecordCase {
    const char* name;
    RoundTrip read;
    const char* full;  // every key, in the writer's order
    const char* empty; // what an empty object reads as, written back
};

class MessageRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(MessageRecord, ReadsAndWritesEveryKeyInOrder)
{
    // Comparing dumped text rather than Json values is what makes the order count. Json keeps keys
    // in the order they were inserted, so a writer that emits the right values in another order
    // fails here.
    const RecordCase& c = GetParam();
    EXPECT_EQ(c.read(Json::parse(c.full)).dump(), Json::parse(c.full).dump());
    EXPECT_EQ(c.read(Json::object()).dump(), Json::parse(c.empty).dump());
}

TEST_P(MessageRecord, NullsReadAsDefaults)
{
    // The keys come from the full object, so a field added to a record is covered as soon as its
    // case lists it. A null must give the same result as a missing key.
    const RecordCase& c = GetParam();
    Json nulls = Json::parse(c.full);
    for (auto& [key, value] : nulls.items())
        value = nullptr;
    EXPECT_EQ(c.read(nulls).dump(), Json::parse(c.empty).dump());
}

TEST_P(MessageRecord, FailsOnANonObjectAndOnWrongTypes)
{
    const RecordCase& c = GetParam();
    // EXPECT_THROW names the type: a reader that lets another kind of exception out fails the test
    // too.
    EXPECT_THROW(c.read(Json::array()), json::ReadError);
    EXPECT_THROW(c.read(Json("text")), json::ReadError);
    // Each key in turn with a value of a kind that no field of these records takes.
    const Json full = Json::parse(c.full);
    for (const auto& [key, value] : full.items()) {
        // A fresh copy for each key leaves one wrong field at a time, so a throw can be put down
        // to that key. A string field gets the number 12, while numbers, booleans, lists and
        // nested objects get the string "12", which must not be converted.
        Json wrong = full;
        wrong[key] = value.is_string() ? Json(12) : Json("12");
        EXPECT_THROW(c.read(wrong), json::ReadError) << c.name << "." << key;
    }
}

// The name of a case becomes part of the test's name, so it must be unique in this list and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, MessageRecord,
    ::testing::Values(
        RecordCase{"PollDataModel", roundTrip<PollDataModel>(),
                   R"({"correctAnswers":["A","C"],"noOfOptions":4,"questionNo":1,"time":30,)"
                   R"("questionId":"q-9","type":"mcq"})",
                   R"({"correctAnswers":[],"noOfOptions":0,"questionNo":0,"time":0,)"
                   R"("questionId":"","type":""})"},
        RecordCase{"PeersDataModel", roundTrip<PeersDataModel>(),
                   R"({"id":"7","email":"a@b.c","name":"Asha","socketId":"s1",)"
                   R"("isAudioBlocked":true,"isAudioEnabled":false,"isScreenShareBlocked":true,)"
                   R"("isScreenSharingEnabled":false,"isTeacher":true,"isVideoBlocked":false,)"
                   R"("isVideoEnabled":true})",
                   R"({"id":"","email":"","name":"","socketId":"","isAudioBlocked":false,)"
                   R"("isAudioEnabled":false,"isScreenShareBlocked":false,)"
                   R"("isScreenSharingEnabled":false,"isTeacher":false,"isVideoBlocked":false,)"
                   R"("isVideoEnabled":false})"},
        RecordCase{"PeerDetail", roundTrip<PeerDetail>(), R"({"id":"1","name":"Ravi"})",
                   R"({"id":"","name":""})"},
        RecordCase{"ChatMessageModel", roundTrip<ChatMessageModel>(),
                   R"({"msg":"hi","peerDetails":{"id":"1","name":"Ravi"}})",
                   R"({"msg":"","peerDetails":{"id":"","name":""}})"},
        RecordCase{"QuestionMessageModel", roundTrip<QuestionMessageModel>(),
                   R"({"questionMsg":"why?","peerDetails":{"id":"1","name":"Ravi"}})",
                   R"({"questionMsg":"","peerDetails":{"id":"","name":""}})"},
        RecordCase{"LeaderboardModel", roundTrip<LeaderboardModel>(),
                   R"({"combinedResponseTime":41,"correctAnswers":3,)"
                   R"("peerDetails":{"id":"1","name":"Ravi","email":"r@x.in"}})",
                   R"({"combinedResponseTime":0,"correctAnswers":0,)"
                   R"("peerDetails":{"id":"","name":"","email":""}})"},
        RecordCase{"PeerDetailLeaderboard", roundTrip<PeerDetailLeaderboard>(),
                   R"({"id":"1","name":"Ravi","email":"r@x.in"})",
                   R"({"id":"","name":"","email":""})"},
        RecordCase{"LeaderBoardAnswerModel", roundTrip<LeaderBoardAnswerModel>(),
                   R"({"value":40,"key":"B"})", R"({"value":0,"key":""})"},
        RecordCase{"IncreasePollTimeModel", roundTrip<IncreasePollTimeModel>(),
                   R"({"questionId":"q-9","timeIncreaseBy":10})",
                   R"({"questionId":"","timeIncreaseBy":0})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageRecords, ReadingRulesThatMatter)
{
    // Fractions are cut towards zero and not rounded down: 12.7 gives 12 and -2.9 gives -2, where
    // rounding down would give -3.
    const auto poll = PollDataModel::fromJson(Json::parse(R"({"time":12.7,"noOfOptions":-2.9})"));
    EXPECT_EQ(poll.time, 12);
    EXPECT_EQ(poll.noOfOptions, -2);
    // List elements are stricter than fields. A null field reads as its default, but a null inside
    // the list fails like any other element that is not a string.
    EXPECT_THROW(PollDataModel::fromJson(Json::parse(R"({"correctAnswers":["A",1]})")),
                 json::ReadError);
    EXPECT_THROW(PollDataModel::fromJson(Json::parse(R"({"correctAnswers":[null]})")),
                 json::ReadError);
    // No more correct answers than a question has options: the rest is not read.
    const auto many = PollDataModel::fromJson(
        Json::parse(R"({"correctAnswers":["A","B","C","D","E","F","G","H","I","J","K",1]})"));
    // The twelve elements are A to K and the number 1. Ten are kept, and the 1 would have thrown
    // had the reader gone on to it, so reading must stop at the limit rather than trim the list
    // afterwards.
    EXPECT_EQ(many.correctAnswers.join(','), QStringLiteral("A,B,C,D,E,F,G,H,I,J"));

    // An unknown key is ignored, and a missing nested record reads as one with its own defaults.
    const auto chat = ChatMessageModel::fromJson(Json::parse(R"({"msg":"hi","extra":1})"));
    EXPECT_EQ(chat.msg, "hi");
    EXPECT_TRUE(chat.peerDetails.id.isEmpty() && chat.peerDetails.name.isEmpty());
    EXPECT_THROW(ChatMessageModel::fromJson(Json::parse(R"({"peerDetails":"Ravi"})")),
                 json::ReadError);

    // Written back value first, whatever order it came in.
    const auto share = LeaderBoardAnswerModel::fromJson(Json::parse(R"({"key":"B","value":40})"));
    EXPECT_EQ(share.toJson().dump(), R"({"value":40,"key":"B"})");

    // A number is not taken for a boolean, not even 1 for true.
    EXPECT_THROW(PeersDataModel::fromJson(Json::parse(R"({"isTeacher":1})")), json::ReadError);
}

} // namespace
} // namespace ulvo
