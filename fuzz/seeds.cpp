// Writes the fuzz targets' seed corpora from the client's own model writers, into
// <folder>/reply_readers and <folder>/socket_frames, and storage keys into <folder>/download_name.
#include "fuzz/frames.h"
#include "fuzz/models.h"
#include "socket/socketio/packet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace {

using namespace ulvo;
namespace fs = std::filesystem;

// The counter is the caller's and moves on with each call, giving seed-0, seed-1 and so on. A
// second run replaces files of the same name but leaves higher-numbered ones from a longer earlier
// run. Binary mode keeps newline bytes as they are on every platform.
void write(const fs::path& folder, int& n, const std::string& bytes)
{
    std::ofstream(folder / ("seed-" + std::to_string(n++)), std::ios::binary) << bytes;
}

// Makes two passes over the list, first with the one-item lists and then with plain default
// models. The folds run left to right, so with 31 models seed-0 and seed-31 hold the same model,
// filled and then empty.
template <std::size_t... I>
void writeReplies(const fs::path& folder, int& n, std::index_sequence<I...>)
{
    const auto one = [&](std::size_t index, const std::string& body) {
        // The index becomes the selector byte that the reply target takes modulo the model count;
        // being below the count, it comes back unchanged. The count-and-character constructor is
        // needed because index 0 is a null byte, which a C string would drop.
        write(folder, n, std::string(1, static_cast<char>(index)) + body);
    };
    (one(I, fuzz::writtenJson<std::tuple_element_t<I, fuzz::ReplyModels>>()), ...);
    (one(I, std::tuple_element_t<I, fuzz::ReplyModels>{}.toJson().dump()), ...);
}

// The text frame goes first and the attachments follow in their order, the same order in which the
// target's round trip feeds its decoder. appendFrame cuts any part over 65535 bytes to fit the
// two-byte length.
std::string frames(const socketio::OutgoingPacket& packet)
{
    const socketio::EncodedPacket encoded = socketio::encodePacket(packet);
    std::string out;
    fuzz::appendFrame(out, fuzz::FrameKind::Text, encoded.text);
    for (const QByteArray& attachment : encoded.attachments)
        fuzz::appendFrame(out, fuzz::FrameKind::Binary, attachment.toStdString());
    return out;
}

// Without an id the event asks for no acknowledgement.
socketio::OutgoingPacket event(json::Json args, std::optional<std::int64_t> id = {})
{
    return {socketio::PacketType::Event, "/", id, std::move(args), 0};
}

// Each record goes out twice, as an event's argument and as an acknowledgement's, so the eight
// message models give sixteen seeds.
template <std::size_t... I>
void writeMessages(const fs::path& folder, int& n, std::index_sequence<I...>)
{
    const auto one = [&](json::Json record) {
        write(folder, n, frames(event(json::Json::array({"event", record}))));
        write(folder, n,
              frames({socketio::PacketType::Ack, "/", 3, json::Json::array({record}), 0}));
    };
    (one(fuzz::filled<std::tuple_element_t<I, fuzz::MessageModels>>().toJson()), ...);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path root(argv[1]);
    const fs::path replies = root / "reply_readers";
    const fs::path sockets = root / "socket_frames";
    // Must come before the first write, since opening an output file does not create its folder.
    // Folders that already exist are no error.
    fs::create_directories(replies);
    fs::create_directories(sockets);

    int n = 0;
    writeReplies(replies, n, std::make_index_sequence<fuzz::kReplyModelCount>());

    n = 0;
    std::string open;
    // The target passes an Open frame straight to parseOpen, so this is the bare JSON object
    // without Engine.IO's leading type digit. The two raw literals join into one string.
    fuzz::appendFrame(open, fuzz::FrameKind::Open,
                      R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,)"
                      R"("maxPayload":1000000})");
    write(sockets, n, open);
    write(sockets, n,
          frames({socketio::PacketType::Connect, "/", {}, json::Json{{"sid", "k1"}}, 0}));
    write(sockets, n,
          frames(
              {socketio::PacketType::Connect, "/admin", {}, json::Json{{"secret_token", "t"}}, 0}));
    write(sockets, n,
          frames({socketio::PacketType::ConnectError,
                  "/",
                  {},
                  json::Json{{"message", "not authorized"}},
                  0}));
    write(sockets, n, frames({socketio::PacketType::Disconnect, "/", {}, json::Json(), 0}));
    writeMessages(sockets, n, std::make_index_sequence<std::tuple_size_v<fuzz::MessageModels>>());

    json::Json peers = json::Json::object();
    peers["success"] = true;
    peers["peers"] = json::Json::array({fuzz::filled<PeersDataModel>().toJson()});
    write(sockets, n, frames({socketio::PacketType::Ack, "/", 0, json::Json::array({peers}), 0}));

    json::Json file = json::Json::object();
    file["name"] = "notes.pdf";
    file["mimetype"] = "application/pdf";
    // The length is given explicitly and must match the eight characters of the literal.
    file["data"] = socketio::bytesToJson(QByteArray("%PDF-1.4", 8));
    json::Json upload = json::Json::object();
    upload["roomType"] = "active";
    upload["roomId"] = "room-1";
    upload["files"] = json::Json::array({file, file});
    write(sockets, n, frames(event(json::Json::array({"upload_file_to_server", upload}), 7)));
    const fs::path names = root / "download_name";
    fs::create_directories(names);
    n = 0;
    using namespace std::string_literals;
    // The s suffix keeps the length, so embedded null bytes survive: "notes\0"s + "42" is eight
    // bytes. Some literals are split because an escape would swallow what follows: \xae would take
    // the f and d as hex digits, and \0 followed by 42 would be read as one octal escape.
    for (const std::string& key :
         {"class/notes.pdf"s, "uploads/2024/Week 3 - Vectors.PDF"s, "x/../../.bashrc"s,
          "x/invoice\xe2\x80\xae"
          "fdp.sh"s,
          "x/<font color=red size=7>X<img src=x.png>"s, "x/..\\..\\evil.pdf"s, "x/"s, "x/.."s,
          "x/bad\nname.pdf"s, "x/ . .hidden . ."s, "notes\0"s + "42",
          "x/"s + std::string(300, 'a') + ".pdf", "x/"s + std::string(100, '\xd0') + "\0-7"s,
          "\0"s + "0\n"})
        write(names, n, key);
    std::printf("seeds written to %s\n", root.c_str());
    return 0;
}
