/*
 * Turns packets into text and binary frames and back. On the way out, binary values leave the data
 * for numbered placeholders, and the text is written as type, attachment count, namespace, id and
 * JSON. On the way in, decodePacket reads the same order and checks the data's shape.
 * PacketDecoder then holds a binary packet until its announced frames have arrived, and
 * reconstructPacket puts them back. The decoder holds at most one such packet, so frames must be
 * fed to it in the order they arrived.
 */
#include "socket/socketio/packet.h"

#include <charconv>

namespace ulvo::socketio {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string dump(const json::Json& value)
{
    // Invalid UTF-8 in a text is replaced rather than thrown: an emit never fails here.
    return value.dump(-1, ' ', false, json::Json::error_handler_t::replace);
}

// Replaces every binary value by a placeholder, collecting the bytes in order: copied, or
// referred to where `share` is set.
json::Json deconstruct(const json::Json& value, std::vector<QByteArray>& out, bool share)
{
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        const auto* data = reinterpret_cast<const char*>(bytes.data());
        const auto size = static_cast<qsizetype>(bytes.size());
        // fromRawData only points into the value's bytes, so the shared form needs the packet to
        // stay alive and unchanged while the attachments are used.
        out.push_back(share ? QByteArray::fromRawData(data, size) : QByteArray(data, size));
        json::Json placeholder = json::Json::object();
        placeholder["_placeholder"] = true;
        // The bytes are already in the list, so its last index is this value's number: ["a", B1,
        // {"f": B2}] gives B1 number 0 and B2 number 1, the order in which the frames are sent.
        placeholder["num"] = out.size() - 1;
        return placeholder;
    }
    if (value.is_array()) {
        json::Json arr = json::Json::array();
        for (const auto& item : value)
            arr.push_back(deconstruct(item, out, share));
        return arr;
    }
    if (value.is_object()) {
        json::Json obj = json::Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            obj[it.key()] = deconstruct(it.value(), out, share);
        return obj;
    }
    return value;
}

// Returns false in every case, so it can close an || chain: the reason is written only when the
// tests before it have failed.
bool fail(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

// Whether the data has the shape its packet type requires.
bool validData(const Packet& p, std::string* error)
{
    switch (p.type) {
    case PacketType::Connect:
        return p.data.is_null() || p.data.is_object() ||
               fail(error, "connect data is not an object");
    case PacketType::Disconnect:
        return p.data.is_null() || fail(error, "disconnect carries data");
    case PacketType::ConnectError:
        return p.data.is_string() || p.data.is_object() || fail(error, "bad connect error data");
    case PacketType::Event:
    case PacketType::BinaryEvent: {
        if (!p.data.is_array() || p.data.empty())
            return fail(error, "event data is not a list");
        const json::Value name = *p.data.begin();
        // An integer name passes here, but Socket::onPacket raises no event for it.
        if (name.is_number_integer())
            return true;
        if (!name.is_string())
            return fail(error, "event without a name");
        // These names are raised by the client itself; a server may not send them.
        for (const char* reserved : {"connect", "connect_error", "disconnect", "disconnecting",
                                     "newListener", "removeListener"}) {
            if (name.text() == reserved)
                return fail(error, "reserved event name");
        }
        return true;
    }
    case PacketType::Ack:
    case PacketType::BinaryAck:
        return p.data.is_array() || fail(error, "acknowledgement data is not a list");
    }
    // Reached only by a value outside the enum; decodePacket lets just 0 to 6 through.
    return fail(error, "unknown packet type");
}

} // namespace

std::optional<EngineOpen> parseOpen(std::string_view text)
{
    json::Value j;
    try {
        j = json::parse(text);
    } catch (const json::ReadError&) {
        return std::nullopt;
    }
    if (!j.is_object())
        return std::nullopt;
    // An absent optional key reads as 0, but a present one must still be a whole number of 0 or
    // more: leaving out maxPayload is fine, while "maxPayload": "big" makes the whole packet
    // unusable.
    const auto whole = [&j](const char* key, bool required) -> std::optional<std::int64_t> {
        if (!j.contains(key))
            return required ? std::nullopt : std::optional<std::int64_t>(0);
        const json::Value v = j.value(key, json::Value());
        // Past the signed range counts as negative, as a cast would make it.
        if (!v.is_number_integer() || v.is_number_unsigned() || v.get<std::int64_t>() < 0)
            return std::nullopt;
        return v.get<std::int64_t>();
    };
    // A missing sid becomes null and fails the string test below.
    const json::Value sid = j.value("sid", json::Value());
    auto interval = whole("pingInterval", true);
    auto timeout = whole("pingTimeout", true);
    auto maxPayload = whole("maxPayload", false);
    if (!sid.is_string() || !interval || !timeout || !maxPayload)
        return std::nullopt;
    return EngineOpen{sid.get<std::string>(), *interval, *timeout, *maxPayload};
}

static EncodedPacket encode(const OutgoingPacket& packet, bool share)
{
    EncodedPacket out;
    json::Json data =
        packet.data.is_null() ? packet.data : deconstruct(packet.data, out.attachments, share);
    PacketType type = packet.type;
    // Callers can leave the type at Event or Ack: the attachments found in the data decide whether
    // it goes out as 5 or 6.
    if (!out.attachments.empty()) {
        if (type == PacketType::Event)
            type = PacketType::BinaryEvent;
        else if (type == PacketType::Ack)
            type = PacketType::BinaryAck;
    }
    // An event in /live with id 12 and one attachment becomes 51-/live,12["file",{...}]: type 5,
    // count 1 with its dash, namespace with its comma, id, data.
    out.text = std::to_string(static_cast<int>(type));
    if (type == PacketType::BinaryEvent || type == PacketType::BinaryAck)
        out.text += std::to_string(out.attachments.size()) + "-";
    // The root namespace is left out; decodePacket fills in "/" when it finds none.
    if (!packet.nsp.empty() && packet.nsp != "/")
        out.text += packet.nsp + ",";
    // No separator is needed after the id: the data of an event or acknowledgement starts with a
    // bracket, which ends the digits.
    if (packet.id)
        out.text += std::to_string(*packet.id);
    if (!data.is_null())
        out.text += dump(data);
    return out;
}

EncodedPacket encodePacket(const OutgoingPacket& packet)
{
    return encode(packet, false);
}

EncodedPacket encodePacketSharingBytes(const OutgoingPacket& packet)
{
    return encode(packet, true);
}

std::optional<Packet> decodePacket(std::string_view text, std::string* error, std::size_t maxBytes)
{
    if (text.size() > maxBytes) {
        fail(error, "larger than the message limit");
        return std::nullopt;
    }
    Packet p;
    // `i` is the start of what is still unread. For 51-/live,12["a"] it moves from 1 to 3 past the
    // count, to 9 past the namespace and to 11 past the id, where the JSON begins.
    std::size_t i = 0;
    // The upper bound keeps the cast below within the values of PacketType.
    if (text.empty() || !isDigit(text[0]) || text[0] > '6') {
        fail(error, "unknown packet type");
        return std::nullopt;
    }
    p.type = static_cast<PacketType>(text[0] - '0');
    i = 1;

    if (p.type == PacketType::BinaryEvent || p.type == PacketType::BinaryAck) {
        const std::size_t dash = text.find('-', i);
        if (dash == std::string_view::npos || dash == i) {
            fail(error, "binary packet without its attachment count");
            return std::nullopt;
        }
        std::size_t count = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + dash, count);
        // The number must fill everything up to the dash, so 51x- is refused, as is a count too
        // large for size_t. The kMaxAttachments limit is applied later, in addDecoded.
        if (ec != std::errc() || end != text.data() + dash) {
            fail(error, "bad attachment count");
            return std::nullopt;
        }
        p.attachments = count;
        i = dash + 1;
    }

    if (i < text.size() && text[i] == '/') {
        const std::size_t comma = text.find(',', i);
        // Without a comma the namespace runs to the end of the text, as in 0/live, and no id or
        // data follows.
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        p.nsp = std::string(text.substr(i, end - i));
        i = comma == std::string_view::npos ? text.size() : comma + 1;
    }

    // No packet type accepts a bare number as its data, so digits at this point can only be an id.
    // One that does not fit 64 signed bits is refused.
    std::size_t digits = i;
    while (digits < text.size() && isDigit(text[digits]))
        ++digits;
    if (digits > i) {
        std::int64_t id = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + digits, id);
        if (ec != std::errc()) {
            fail(error, "bad acknowledgement id");
            return std::nullopt;
        }
        p.id = id;
        i = digits;
    }

    // With nothing left the data stays null, which validData accepts for Connect and Disconnect
    // only.
    if (i < text.size()) {
        try {
            p.data = json::parse(text.substr(i), maxBytes);
        } catch (const json::LimitError&) {
            fail(error, "data nested too deep");
            return std::nullopt;
        } catch (const json::ReadError&) {
            fail(error, "data is not JSON");
            return std::nullopt;
        }
    }
    if (!validData(p, error))
        return std::nullopt;
    // Socket::onPacket looks an acknowledgement up by its id without testing that there is one, so
    // none may leave here without it.
    if ((p.type == PacketType::Ack || p.type == PacketType::BinaryAck) && !p.id) {
        fail(error, "acknowledgement without an id");
        return std::nullopt;
    }
    return p;
}

bool reconstructPacket(Packet& packet, const std::vector<QByteArray>& attachments)
{
    // On failure the type and the attachment count stay as they were.
    if (!packet.data.is_null() && !json::attachFrames(packet.data, attachments))
        return false;
    if (packet.type == PacketType::BinaryEvent)
        packet.type = PacketType::Event;
    else if (packet.type == PacketType::BinaryAck)
        packet.type = PacketType::Ack;
    packet.attachments = 0;
    return true;
}

json::Json bytesToJson(const QByteArray& bytes)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // The bytes are copied, so the value does not depend on the array. An empty array gives an
    // empty binary value, not null.
    return json::Json::binary(std::vector<std::uint8_t>(begin, begin + bytes.size()));
}

QByteArray jsonToBytes(const json::Value& value)
{
    return value.bytes();
}

void PacketDecoder::reset()
{
    // These three describe one waiting packet and are cleared together, so the next one starts
    // counting from zero; the message limit stays.
    m_pending.reset();
    m_frames.clear();
    m_pendingBytes = 0;
}

PacketDecoder::Result PacketDecoder::addText(std::string_view text)
{
    std::string error;
    std::optional<Packet> packet = decodePacket(text, &error, m_maxBytes);
    return addDecoded(std::move(packet), std::move(error), text.size());
}

PacketDecoder::Result PacketDecoder::addDecoded(std::optional<Packet> packet, std::string error,
                                                std::size_t textBytes)
{
    // A new text frame ends the wait of an earlier binary packet, even when the new text turns out
    // to be unusable.
    reset();
    Result out;
    if (!packet) {
        out.status = Status::Dropped;
        out.error = std::move(error);
        return out;
    }
    const bool binary =
        packet->type == PacketType::BinaryEvent || packet->type == PacketType::BinaryAck;
    // Checked before any frame is awaited: 256 attachments pass, 257 are a violation.
    if (binary && packet->attachments > kMaxAttachments) {
        out.status = Status::Violation;
        out.error = "a binary packet announces " + std::to_string(packet->attachments) +
                    " attachments, more than " + std::to_string(kMaxAttachments);
        return out;
    }
    // A count of 0 has nothing to wait for, so 50-["a"] completes at once as a plain event.
    if (binary && packet->attachments > 0) {
        m_pending = std::move(packet);
        // The text counts towards the limit along with its frames.
        m_pendingBytes = textBytes;
        out.status = Status::Pending;
        return out;
    }
    // Placeholders mean something only in a packet with attachments.
    if (packet->type == PacketType::BinaryEvent)
        packet->type = PacketType::Event;
    else if (packet->type == PacketType::BinaryAck)
        packet->type = PacketType::Ack;
    packet->attachments = 0;
    out.status = Status::Complete;
    out.packet = std::move(packet);
    return out;
}

PacketDecoder::Result PacketDecoder::addBinary(const QByteArray& frame)
{
    Result out;
    if (!m_pending) {
        out.status = Status::Dropped;
        out.error = "a binary frame that no packet announced";
        return out;
    }
    // With a limit of 1000, a text of 200 bytes and a frame of 500 make 700 and pass; another
    // frame of 400 makes 1100 and is a violation. Exactly 1000 would still pass.
    m_pendingBytes += static_cast<std::size_t>(frame.size());
    if (m_pendingBytes > m_maxBytes) {
        reset();
        out.status = Status::Violation;
        out.error = "a binary packet larger than the message limit of " +
                    std::to_string(m_maxBytes) + " bytes";
        return out;
    }
    m_frames.push_back(frame);
    if (m_frames.size() < m_pending->attachments) {
        out.status = Status::Pending;
        return out;
    }
    // Packet and frames are moved out before the reset, so the decoder is ready for the next
    // packet whether or not the placeholders can be filled.
    Packet packet = std::move(*m_pending);
    std::vector<QByteArray> frames = std::move(m_frames);
    reset();
    if (!reconstructPacket(packet, frames)) {
        // Only this packet is lost: the socket logs a dropped frame and goes on, while a violation
        // makes it close the connection.
        out.status = Status::Dropped;
        out.error = "a placeholder without its attachment";
        return out;
    }
    out.status = Status::Complete;
    out.packet = std::move(packet);
    return out;
}

} // namespace ulvo::socketio
