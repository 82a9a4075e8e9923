// The socket.io client's frame decoder, fed a connection's worth of frames: text frames of
// Socket.IO packets, binary frames, and the Engine.IO open packet. Each packet it completes is
// encoded again and must decode to the same packet, and every live-class message reader reads
// its arguments. A crash, a sanitizer report, an exception other than the readers' own, a
// failed round trip or a hang is a fault.
//
// Input: frames one after the other, each a kind byte (0 text, 1 binary, 2 open packet, taken
// modulo 3), a two-byte little-endian length and that many bytes (fewer at the end).
#include "fuzz/frames.h"
#include "fuzz/models.h"
#include "socket/socketio/packet.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using namespace ulvo;
using socketio::Packet;
using socketio::PacketDecoder;

[[noreturn]] void fault(const char* what, const Packet& packet)
{
    std::fprintf(stderr, "round trip failed: %s (type %d, nsp %s)\n", what,
                 static_cast<int>(packet.type), packet.nsp.c_str());
    std::abort();
}

void roundTrip(const Packet& packet)
{
    const socketio::OutgoingPacket out{packet.type, packet.nsp, packet.id, json::Json(packet.data),
                                       0};
    const socketio::EncodedPacket encoded = socketio::encodePacket(out);
    PacketDecoder again(SIZE_MAX);
    PacketDecoder::Result result = again.addText(encoded.text);
    for (const QByteArray& attachment : encoded.attachments)
        result = again.addBinary(attachment);
    if (result.status != PacketDecoder::Status::Complete)
        fault(result.error.c_str(), packet);
    const Packet& back = *result.packet;
    if (back.type != packet.type)
        fault("type", packet);
    if (back.nsp != packet.nsp)
        fault("namespace", packet);
    if (back.id != packet.id)
        fault("id", packet);
    if (back.data != packet.data)
        fault("data", packet);
}

template <typename M> void readAs(const json::Value& value)
{
    try {
        (void)M::fromJson(value);
    } catch (const json::ReadError&) {
    }
}

template <std::size_t... I> void readMessages(const json::Value& value, std::index_sequence<I...>)
{
    (readAs<std::tuple_element_t<I, fuzz::MessageModels>>(value), ...);
}

void readArguments(const Packet& packet)
{
    if (!packet.data.is_array())
        return;
    for (const json::Value& arg : packet.data)
        readMessages(arg, std::make_index_sequence<std::tuple_size_v<fuzz::MessageModels>>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PacketDecoder decoder(1024 * 1024);
    for (const fuzz::Frame& frame : fuzz::splitFrames(data, size)) {
        PacketDecoder::Result result;
        switch (frame.kind) {
        case fuzz::FrameKind::Text:
            result = decoder.addText(frame.bytes);
            break;
        case fuzz::FrameKind::Binary:
            result = decoder.addBinary(QByteArray::fromStdString(frame.bytes));
            break;
        case fuzz::FrameKind::Open:
            (void)socketio::parseOpen(frame.bytes);
            continue;
        }
        if (result.status != PacketDecoder::Status::Complete)
            continue;
        roundTrip(*result.packet);
        readArguments(*result.packet);
    }
    return 0;
}
