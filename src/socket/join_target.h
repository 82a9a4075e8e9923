#pragma once

#include <QString>

#include <utility>

namespace ulvo {

// Where a join goes: the connection it is sent over, named by the room its page opened it for,
// and the room the class is joined under, as its record names it. A preview makes its target
// once, when its own record lands; before that, or when the record failed, it has none.
struct JoinTarget {
    JoinTarget() = default;
    // One room that names both.
    JoinTarget(QString room)
        : connectionRoom(room)
        , classRoom(std::move(room))
    {
    }
    JoinTarget(QString connection, QString joined)
        : connectionRoom(std::move(connection))
        , classRoom(std::move(joined))
    {
    }
    bool isEmpty() const { return connectionRoom.isEmpty(); }

    QString connectionRoom;
    QString classRoom;
};

} // namespace ulvo
