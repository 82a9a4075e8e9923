/*
 * Checks the text and binary frames of the Socket.IO protocol without a network. Single frames go
 * through decodePacket, and outgoing packets through encodePacket, which moves byte values out of
 * the JSON into separate attachments. reconstructPacket puts those attachments back in place of
 * their placeholders. PacketDecoder joins these steps over a stream of frames: a text frame that
 * announces attachments stays pending until its binary frames have come, within a size limit. The
 * open handshake of the underlying connection is read by parseOpen.
 */
#include "socket/socketio/packet.h"

#include <gtest/gtest.h>

namespace ulvo::socketio {
namespace {

using json::Json;

// Expected parts of one decoded frame. An empty id means that the sender wants no acknowledgement,
// which differs from id 0: the "30[...]" case answers request 0.
struct DecodeCase {
    const char* frame;
    PacketType type;
    const char* nsp;
    std::optional<std::int64_t> id;
    const char* data; // JSON text, or nullptr for none
    std::size_t attachments;
};

class DecodeFrame : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFrame, ReadsEveryPart)
{
    const DecodeCase& c = GetParam();
    std::string error;
    const auto packet = decodePacket(c.frame, &error);
    // An assertion that stops the test, because the packet is dereferenced below.
    ASSERT_TRUE(packet) << c.frame << ": " << error;
    EXPECT_EQ(packet->type, c.type);
    EXPECT_EQ(packet->nsp, c.nsp);
    EXPECT_EQ(packet->id, c.id);
    // A frame without data must compare equal to a null Json, not to an empty object or array.
    EXPECT_EQ(packet->data, c.data ? Json::parse(c.data) : Json());
    EXPECT_EQ(packet->attachments, c.attachments);
}

// A frame is read from left to right: type digit, attachment count with a dash, namespace up to a
// comma, id, then JSON. So "62-/admin,9[...]" is type 6 with 2 attachments, namespace /admin and
// id 9. In "212[...]" the first 2 is the type and 12 the id. Without a namespace the packet
// belongs to "/".
INSTANTIATE_TEST_SUITE_P(
    Frames, DecodeFrame,
    ::testing::Values(
        DecodeCase{"0{\"sid\":\"abc\"}", PacketType::Connect, "/", {}, "{\"sid\":\"abc\"}", 0},
        DecodeCase{
            "0/admin,{\"sid\":\"x\"}", PacketType::Connect, "/admin", {}, "{\"sid\":\"x\"}", 0},
        DecodeCase{"1", PacketType::Disconnect, "/", {}, nullptr, 0},
        DecodeCase{"1/admin,", PacketType::Disconnect, "/admin", {}, nullptr, 0},
        DecodeCase{"2[\"chat\",{\"msg\":\"hi\"}]",
                   PacketType::Event,
                   "/",
                   {},
                   "[\"chat\",{\"msg\":\"hi\"}]",
                   0},
        DecodeCase{"212[\"ask\",1]", PacketType::Event, "/", 12, "[\"ask\",1]", 0},
        DecodeCase{"2/admin,7[\"ask\"]", PacketType::Event, "/admin", 7, "[\"ask\"]", 0},
        DecodeCase{"30[{\"success\":true}]", PacketType::Ack, "/", 0, "[{\"success\":true}]", 0},
        DecodeCase{"3/admin,15[]", PacketType::Ack, "/admin", 15, "[]", 0},
        DecodeCase{"4{\"message\":\"not authorized\"}",
                   PacketType::ConnectError,
                   "/",
                   {},
                   "{\"message\":\"not authorized\"}",
                   0},
        DecodeCase{"51-[\"file\",{\"_placeholder\":true,\"num\":0}]",
                   PacketType::BinaryEvent,
                   "/",
                   {},
                   "[\"file\",{\"_placeholder\":true,\"num\":0}]",
                   1},
        DecodeCase{
            "62-/admin,9[{\"_placeholder\":true,\"num\":1},{\"_placeholder\":true,\"num\":0}]",
            PacketType::BinaryAck, "/admin", 9,
            "[{\"_placeholder\":true,\"num\":1},{\"_placeholder\":true,\"num\":0}]", 2}));

// Frames that must be refused with a message in error, not with an exception.
class RejectFrame : public ::testing::TestWithParam<const char*> {};

TEST_P(RejectFrame, WithoutCrashing)
{
    std::string error;
    EXPECT_FALSE(decodePacket(GetParam(), &error)) << GetParam();
    EXPECT_FALSE(error.empty());
}

// Among the cases are an event with no name or a name that is not a string, an acknowledgement
// without an id, a binary type without its count, a disconnect with data, the reserved names
// "connect" and "disconnect" used as events, an id too large for 64 bits, and bytes that are not
// UTF-8.
INSTANTIATE_TEST_SUITE_P(Malformed, RejectFrame,
                         ::testing::Values("", "7", "x[\"a\"]", "2", "2{\"a\":1}", "2[]", "2[\"a\"",
                                           "2[true]", "3[1]", "5[\"a\"]", "5-[\"a\"]", "5x-[\"a\"]",
                                           "0[1]", "1{}", "4[1]", "2[\"disconnect\"]",
                                           "2[\"connect\"]", "299999999999999999999[\"a\"]",
                                           "2\xff\xfe"));

TEST(EncodePacket, WritesNamespaceIdAndData)
{
    struct Case {
        OutgoingPacket packet;
        const char* text;
    };
    // The namespace "/" is left out of the text and any other is written with a comma after it,
    // even when nothing follows, as in "0/admin,".
    OutgoingPacket connect{PacketType::Connect, "/", {}, Json{{"secret_token", "t"}}, 0};
    OutgoingPacket connectAdmin{PacketType::Connect, "/admin", {}, Json(), 0};
    // The id stands directly between type and data: type 2 and id 3 give "23[".
    OutgoingPacket event{PacketType::Event, "/", 3,
                         Json::array({"join_room", Json{{"roomId", "r1"}}}), 0};
    OutgoingPacket bye{PacketType::Disconnect, "/", {}, Json(), 0};
    OutgoingPacket ack{PacketType::Ack, "/admin", 4, Json::array({""}), 0};
    for (const Case& c :
         {Case{connect, "0{\"secret_token\":\"t\"}"}, Case{connectAdmin, "0/admin,"},
          Case{event, "23[\"join_room\",{\"roomId\":\"r1\"}]"}, Case{bye, "1"},
          Case{ack, "3/admin,4[\"\"]"}}) {
        const EncodedPacket out = encodePacket(c.packet);
        EXPECT_EQ(out.text, c.text);
        EXPECT_TRUE(out.attachments.empty());
    }
}

TEST(EncodePacket, BinaryValuesBecomePlaceholdersAndRoundTrip)
{
    // The length is passed because the first byte is zero, and without it the array would end
    // there.
    const QByteArray first("\x00\x01\xff", 3);
    const QByteArray second(70000, 'z');
    Json file = Json::object();
    file["name"] = "notes.pdf";
    file["data"] = bytesToJson(first);
    Json upload = Json::object();
    upload["files"] = Json::array({file});
    upload["extra"] = bytesToJson(second);
    // The type is given as a plain event. The encoder picks the binary type itself once it finds
    // bytes in the data, so the text starts with type 5, 2 attachments and id 0: "52-0[".
    OutgoingPacket packet{PacketType::Event, "/", 0, Json::array({"upload_file_to_server", upload}),
                          0};

    const EncodedPacket out = encodePacket(packet);
    EXPECT_EQ(out.text.rfind("52-0[", 0), 0u) << out.text;
    ASSERT_EQ(out.attachments.size(), 2u);
    // Attachments are numbered in the order the data is walked. The file inside the list comes
    // first because "files" was inserted before "extra".
    EXPECT_EQ(out.attachments[0], first);
    EXPECT_EQ(out.attachments[1], second);

    auto decoded = decodePacket(out.text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->attachments, 2u);
    // Until this step the data holds placeholders. Afterwards it equals what was encoded, and the
    // type is a plain event again, so receivers need not tell the two apart.
    ASSERT_TRUE(reconstructPacket(*decoded, out.attachments));
    EXPECT_EQ(decoded->type, PacketType::Event);
    EXPECT_EQ(decoded->data, json::Value(packet.data));
    EXPECT_EQ(jsonToBytes(decoded->data[1]["files"][0]["data"]), first);
}

TEST(ReconstructPacket, PlaceholderWithoutItsFrameFails)
{
    // The frame announces one attachment, whose index would be 0, but the placeholder asks for
    // index 1.
    auto packet = decodePacket("51-[\"f\",{\"_placeholder\":true,\"num\":1}]");
    ASSERT_TRUE(packet);
    EXPECT_FALSE(reconstructPacket(*packet, {QByteArray("only one")}));
}

// Builds event data with the inner text wrapped in the given number of arrays, inside the event's
// own one: depth 2 gives ["e",[[1]]].
std::string nestedEvent(int depth, const std::string& inner = "1")
{
    return "[\"e\"," + std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']') + "]";
}

TEST(DecodePacket, RefusesDataNestedTooDeepOrLargerThanTheLimit)
{
    std::string error;
    // The depth must be refused by a check. A reader that recursed this far could exhaust the
    // stack before it reported anything.
    EXPECT_FALSE(decodePacket("2" + nestedEvent(50000), &error));
    EXPECT_EQ(error, "data nested too deep");
    // The event's own array counts as one level, so kMaxDepth - 1 inner arrays reach the limit
    // exactly and still pass.
    EXPECT_TRUE(decodePacket("2" + nestedEvent(json::kMaxDepth - 1)));
    // The frame has 19 characters against a limit of 10.
    EXPECT_FALSE(decodePacket("2[\"e\",\"0123456789\"]", &error, 10));
    EXPECT_EQ(error, "larger than the message limit");
}

TEST(PacketDecoder, ReconstructsDeepPlaceholdersAndRefusesWhatBreaksTheLimits)
{
    using Status = PacketDecoder::Status;
    PacketDecoder decoder(1000);
    // A placeholder as deep as the reader allows.
    const std::string deep =
        "51-" + nestedEvent(json::kMaxDepth - 2, R"({"_placeholder":true,"num":0})");
    // The event's array, kMaxDepth - 2 inner arrays and the placeholder object add up to
    // kMaxDepth. Putting the attachment back must work at that depth as well.
    EXPECT_EQ(decoder.addText(deep).status, Status::Pending);
    const auto done = decoder.addBinary(QByteArray("xyz"));
    ASSERT_EQ(done.status, Status::Complete) << done.error;
    const json::Value* at = &done.packet->data[1];
    while (at->is_array())
        at = &(*at)[0];
    EXPECT_EQ(jsonToBytes(*at), QByteArray("xyz"));

    // Without attachments a placeholder is a plain object.
    const auto plain = decoder.addText(R"(2["e",{"_placeholder":true,"num":0}])");
    ASSERT_EQ(plain.status, Status::Complete);
    EXPECT_TRUE(plain.packet->data[1].is_object());
    // A binary type that announces no attachments is complete at once. Waiting for a frame would
    // leave it pending for good.
    const auto none = decoder.addText(R"(50-["e",1])");
    ASSERT_EQ(none.status, Status::Complete);
    EXPECT_EQ(none.packet->type, PacketType::Event);

    // 257 attachments are too many, and 4294967296 must not slip through by wrapping to 0 in a
    // 32-bit counter.
    EXPECT_EQ(decoder.addText("5257-[\"e\"]").status, Status::Violation);
    EXPECT_EQ(decoder.addText("54294967296-[\"e\"]").status, Status::Violation);
    // The refused texts left nothing pending, so a binary frame that follows belongs to no packet.
    EXPECT_EQ(decoder.addBinary(QByteArray(10, 'x')).status, Status::Dropped);

    // The limit holds for the message as a whole: 38 characters of text and two frames of 500
    // bytes make 1038, over the 1000 allowed, though each part alone is below it.
    EXPECT_EQ(decoder.addText(R"(52-["e",{"_placeholder":true,"num":1}])").status, Status::Pending);
    EXPECT_EQ(decoder.addBinary(QByteArray(500, 'x')).status, Status::Pending);
    const auto over = decoder.addBinary(QByteArray(500, 'x'));
    EXPECT_EQ(over.status, Status::Violation);
    // After a violation the half-built packet is gone, so later frames cannot be added to it.
    EXPECT_FALSE(decoder.pending());
}

TEST(ParseOpen, ReadsTimingsAndLimit)
{
    const auto open = parseOpen(R"({"sid":"s1","upgrades":[],"pingInterval":25000,)"
                                R"("pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sid, "s1");
    EXPECT_EQ(open->pingInterval, 25000);
    EXPECT_EQ(open->pingTimeout, 20000);
    EXPECT_EQ(open->maxPayload, 1000000);
    // Missing timings, fields of the wrong type, a JSON value that is no object and cut-off text
    // all give an empty result.
    for (const char* bad :
         {"", "[]", "{\"sid\":\"s\"}", "{\"sid\":1,\"pingInterval\":1,\"pingTimeout\":1}",
          "{\"sid\":\"s\",\"pingInterval\":\"1\",\"pingTimeout\":1}", "{\"sid\""})
        EXPECT_FALSE(parseOpen(bad)) << bad;
}

} // namespace
} // namespace ulvo::socketio
