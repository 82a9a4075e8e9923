#pragma once

#include "apiservices/models/json_read.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The wire forms of Engine.IO v4 and Socket.IO v5 as pure functions: no socket, no event loop.
namespace ulvo::socketio {

// Engine.IO packet types (the first character of a text frame).
enum class EngineType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

// What the server says in its open packet.
struct EngineOpen {
    std::string sid;
    std::int64_t pingInterval = 0; // ms
    std::int64_t pingTimeout = 0;  // ms
    std::int64_t maxPayload = 0;   // bytes per message; 0 when the server names no limit
};

// The open packet's JSON (after the "0"); nullopt when it is not a usable open packet.
std::optional<EngineOpen> parseOpen(std::string_view json);

enum class PacketType : int {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

// One Socket.IO packet. Binary data inside `data` is a JSON binary value.
template <typename J> struct BasicPacket {
    PacketType type = PacketType::Event;
    std::string nsp = "/";
    std::optional<std::int64_t> id; // acknowledgement id
    J data;                         // null when the packet carries none
    std::size_t attachments = 0;    // binary frames that follow (decoded binary packets only)
};

// As read from the wire.
using Packet = BasicPacket<json::Value>;
// As the client writes it: objects keep the writers' key order.
using OutgoingPacket = BasicPacket<json::Json>;

// A packet ready for the wire: one text frame (without the Engine.IO "4") and the binary frames
// that follow it. Binary values in the data become placeholders, and the type a binary one.
struct EncodedPacket {
    std::string text;
    std::vector<QByteArray> attachments;
};

EncodedPacket encodePacket(const OutgoingPacket& packet);
// The same, with attachments that refer to the packet's own bytes instead of copies: for a
// packet that outlives the returned value (the socket sends it at once).
EncodedPacket encodePacketSharingBytes(const OutgoingPacket& packet);

// Reads one text frame's Socket.IO packet (without the Engine.IO "4"). Malformed text, text over
// `maxBytes` and data nested deeper than json::kMaxDepth give nullopt; `error`, when given, says
// why (never quoting the frame).
std::optional<Packet> decodePacket(std::string_view text, std::string* error = nullptr,
                                   std::size_t maxBytes = SIZE_MAX);

// Puts the received binary frames in place of the packet's placeholders, turning it into a
// plain event or acknowledgement. False when a placeholder names a frame that is not there.
// Walks the data without recursion.
bool reconstructPacket(Packet& packet, const std::vector<QByteArray>& attachments);

// Binary values in event arguments.
json::Json bytesToJson(const QByteArray& bytes);
// The bytes of a JSON binary value; empty for anything else.
QByteArray jsonToBytes(const json::Value& value);

// More binary frames than any event of the live class carries.
inline constexpr std::size_t kMaxAttachments = 256;

// Turns the frames of one connection into packets: text frames (without the Engine.IO "4") and
// the binary frames that follow a binary packet. A binary packet with more attachments than
// kMaxAttachments, or whose text and frames together pass the message limit, breaks the
// protocol: the connection should be closed.
class PacketDecoder {
public:
    enum class Status {
        Complete,  // `packet` is ready
        Pending,   // a binary packet waits for more frames
        Dropped,   // the frame is unusable and ignored; `error` says why
        Violation, // the server broke the protocol or the limits; `error` says why
    };
    struct Result {
        Status status = Status::Dropped;
        std::optional<Packet> packet;
        std::string error;
    };

    explicit PacketDecoder(std::size_t maxMessageBytes)
        : m_maxBytes(maxMessageBytes)
    {
    }

    void setMaxMessageBytes(std::size_t maxBytes) { m_maxBytes = maxBytes; }
    bool pending() const { return m_pending.has_value(); }
    std::size_t maxMessageBytes() const { return m_maxBytes; }

    Result addText(std::string_view text);
    // The same for a text decoded elsewhere (decodePacket with this decoder's limit, on another
    // thread): the packet, or why there is none, and the text's size.
    Result addDecoded(std::optional<Packet> packet, std::string error, std::size_t textBytes);
    Result addBinary(const QByteArray& frame);
    // Forgets a binary packet still waiting for its frames.
    void reset();

private:
    std::size_t m_maxBytes;
    std::optional<Packet> m_pending;
    std::vector<QByteArray> m_frames;
    std::size_t m_pendingBytes = 0;
};

} // namespace ulvo::socketio
