#pragma once

#include <QMetaObject>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace ulvo::test {

// Counts, by path, the backend answers the client has read to their end on its shared network
// client, from its making on. The client handles an answer as it reads it, so once it is counted
// a check that it changed nothing holds at once: the marker for "that late answer was dropped".
class RepliesRead {
public:
    RepliesRead();
    ~RepliesRead();
    RepliesRead(const RepliesRead&) = delete;
    RepliesRead& operator=(const RepliesRead&) = delete;

    // `path` as sent (percent-encoded), without the query.
    std::size_t of(const std::string& path) const;
    // Runs the event loop until `count` answers to `path` have been read, then lets what they
    // queued run; false when they were not read in time.
    bool waitFor(const std::string& path, std::size_t count) const;

private:
    std::shared_ptr<std::map<std::string, std::size_t>> m_read;
    QMetaObject::Connection m_connection;
};

} // namespace ulvo::test
