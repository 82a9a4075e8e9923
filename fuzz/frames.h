#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The socket fuzz target's input: frames one after the other, each a kind byte (taken modulo 3),
// a two-byte little-endian length and that many bytes (fewer when the input ends first).
namespace ulvo::fuzz {

enum class FrameKind { Text = 0, Binary = 1, Open = 2 };

struct Frame {
    FrameKind kind;
    std::string bytes;
};

inline std::vector<Frame> splitFrames(const std::uint8_t* data, std::size_t size)
{
    std::vector<Frame> frames;
    std::size_t at = 0;
    while (at < size) {
        const auto kind = static_cast<FrameKind>(data[at++] % 3);
        std::size_t length = 0;
        if (at < size)
            length = data[at++];
        if (at < size)
            length |= static_cast<std::size_t>(data[at++]) << 8;
        if (length > size - at)
            length = size - at;
        frames.push_back({kind, std::string(reinterpret_cast<const char*>(data + at), length)});
        at += length;
    }
    return frames;
}

inline void appendFrame(std::string& out, FrameKind kind, const std::string& bytes)
{
    const std::size_t length = bytes.size() < 0xffff ? bytes.size() : 0xffff;
    out += static_cast<char>(kind);
    out += static_cast<char>(length & 0xff);
    out += static_cast<char>(length >> 8);
    out.append(bytes, 0, length);
}

} // namespace ulvo::fuzz
