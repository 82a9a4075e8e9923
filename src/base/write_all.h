#pragma once

#include <QByteArray>

#include <cerrno>
#include <unistd.h>

namespace ulvo {

// Writes every byte to the descriptor, again after an interrupted or short write. False when a
// write fails (a full disk, a closed pipe): the caller says so.
inline bool writeAll(int fd, const char* at, qsizetype left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

inline bool writeAll(int fd, const QByteArray& bytes)
{
    return writeAll(fd, bytes.constData(), bytes.size());
}

} // namespace ulvo
