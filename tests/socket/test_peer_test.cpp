#include "support/socket_peer.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// The tests against the socket.io peer skip themselves when it cannot run here; this one fails
// then, once, and says what to run.
TEST(SocketTestPeer, CanStart)
{
    const QString& reason = test::SocketPeer::unavailableReason();
    if (!reason.isEmpty())
        ADD_FAILURE() << reason.toStdString();
}

} // namespace
} // namespace ulvo
