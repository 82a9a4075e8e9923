// A live-class server that breaks the protocol on purpose (tests/peers/hostile.js, a raw
// WebSocket server): the client must not crash, must keep its memory bounded (refusing with a
// console line and closing the connection), and must give up a handshake that never completes.
#include "socket/mainsocket_fixture.h"
#include "socket/socketio/socket.h"
#include "support/socket_peer.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace ulvo::socketio {
namespace {

using json::Json;
using test::ConsoleCapture;
using test::SocketPeer;
using test::waitUntil;

// One event as a listener got it. The fixture appends these in the order the listeners run, so the
// list also records the order of delivery.
struct Raised {
    QString event;
    Args args;
};

// Keeps the threads of Qt's pool busy until released, so that work handed to them waits: what
// the UI thread does meanwhile shows, however fast the machine.
class HeldWorkers {
public:
    // Cuts the pool to one thread and gives that thread a task that blocks on m_go. Work handed to
    // the pool from then on stays queued until release().
    HeldWorkers()
        : m_previous(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this] {
            m_started.release();
            m_go.acquire();
        });
        // Returns once the blocking task is running, so whatever a test queues afterwards finds
        // the one thread taken.
        m_started.acquire();
    }
    // The blocked task must be let go first, or waitForDone() would wait for it without end.
    // Waiting also keeps the semaphores alive until the task, which reaches them through `this`,
    // has finished. The thread limit goes back last, when the pool is empty.
    ~HeldWorkers()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_previous);
    }
    // Tests call this by hand and the destructor calls it again, so the flag keeps it to one
    // permit for the one blocked task.
    void release()
    {
        if (!m_released)
            m_go.release();
        m_released = true;
    }

private:
    // The pool is shared by the whole process, so its limit has to be put back for the tests that
    // follow.
    int m_previous;
    QSemaphore m_started;
    QSemaphore m_go;
    bool m_released = false;
};

// Runs a real Socket against a peer started by each test. Commands make the peer misbehave, and
// the outcome is read from three places: the events in `raised`, the client's console lines in
// `capture`, and the lines the peer reports about what it saw. The order is startPeer(), then
// openSocket() or connectSocket(), then command().
class HostileServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp() keeps the test body from running, so the bodies can take a usable peer
        // for granted.
        if (!SocketPeer::unavailableReason().isEmpty())
            GTEST_SKIP() << SocketPeer::unavailableReason().toStdString();
    }

    // With "full" the client gets connected; "none" and "open" leave the handshake unfinished.
    // `maxPayload` is the message size the server advertises, from which the client derives its
    // incoming limit. A second call replaces the peer of the first.
    bool startPeer(const QString& handshake = QStringLiteral("full"),
                   std::int64_t maxPayload = 1000000,
                   const QString& script = QStringLiteral("hostile.js"))
    {
        SocketPeer::Options options;
        options.script = script;
        options.maxPayload = maxPayload;
        options.extraArgs = {QStringLiteral("--handshake"), handshake};
        peer = std::make_unique<SocketPeer>(options);
        return peer->start();
    }

    // Needs a started peer, whose address and token it uses. The listeners are added before
    // connect(), so no early event is missed.
    void openSocket(std::chrono::milliseconds connectTimeout = std::chrono::seconds(20))
    {
        SocketOptions options;
        options.url = peer->url();
        options.auth = Json{{"secret_token", peer->token().toStdString()}};
        options.connectTimeout = connectTimeout;
        socket = std::make_unique<Socket>(std::move(options));
        // Events outside this list are not recorded, and count() would give 0 for them even if
        // they were raised. A test that asserts on a new event has to add its name here.
        for (const char* name :
             {"connect", "disconnect", "connect_error", "after", "chat_msg_from_server",
              "new_peer_joined", "question_sent_from_server", "flood"}) {
            const QString event = QString::fromLatin1(name);
            socket->on(event, [this, event](const Args& args) { raised.push_back({event, args}); });
        }
        socket->connect();
    }

    bool connectSocket()
    {
        openSocket();
        return waitUntil([&] { return socket->connected(); });
    }

    int count(const QString& event) const
    {
        int n = 0;
        for (const Raised& r : raised)
            n += r.event == event ? 1 : 0;
        return n;
    }

    // Searches from the newest event back. The result is null if the event was not raised, so
    // callers first wait for its count. It points into `raised` and is good only until the next
    // event is appended.
    const Raised* last(const QString& event) const
    {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it)
            if (it->event == event)
                return &*it;
        return nullptr;
    }

    // Counts lines, not occurrences, over the whole test. A test that runs several rounds has to
    // compare with the count taken before the round.
    int consoleLines(const QString& part) const
    {
        int n = 0;
        for (const QString& line : capture.messages())
            n += line.contains(part) ? 1 : 0;
        return n;
    }

    bool command(Json c) { return peer->run(std::move(c)); }

    // The connection closed for what came while a long message was read, and that reading, held
    // back by `workers` until now, raises no `event` once it ends.
    void expectClosedForAFloodAndNothingRaised(HeldWorkers& workers, const QString& event)
    {
        // The worker is still held here, so the close cannot be a result of the long message
        // having been read.
        ASSERT_TRUE(waitUntil([&] { return count("disconnect") == 1; }));
        EXPECT_EQ(last("disconnect")->args.at(0), "parse error");
        EXPECT_EQ(consoleLines("while a long message was read"), 1)
            << capture.messages().join('\n').toStdString();

        // After these two lines the reading has ended, but what it posted to the UI thread may
        // still be queued there.
        workers.release();
        QThreadPool::globalInstance()->waitForDone();
        bool marker = false;
        // Qt delivers events of equal priority in the order they were posted. Once this marker has
        // run, anything the finished reading had posted earlier has been handled too, so a count
        // of 0 below means that nothing was raised, not that it is still to come.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&marker] { marker = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(waitUntil([&marker] { return marker; }));
        EXPECT_EQ(count(event), 0);
    }

    bool waitForClientGone()
    {
        return peer->waitForLine([](const Json& l) { return l.contains("closed"); }).has_value();
    }

    // Declared first, so it is built before the peer and the socket and destroyed after them.
    ConsoleCapture capture;
    std::unique_ptr<SocketPeer> peer;
    std::unique_ptr<Socket> socket;
    std::vector<Raised> raised;
};

TEST_F(HostileServer, NestingDeeperThanTheLimitIsDroppedAndTheConnectionLives)
{
    ASSERT_TRUE(startPeer());
    ASSERT_TRUE(connectSocket());
    bool acknowledged = false;
    // Leaves an acknowledgement pending, so that the nested "ack" below has a callback it could
    // wrongly run.
    socket->emitEvent(QStringLiteral("probe"), {Json::object()},
                      [&acknowledged](const Args&) { acknowledged = true; });
    // About 100 KB each: an event, the acknowledgement of that emit, a binary event.
    for (const char* kind : {"event", "ack", "binary"})
        ASSERT_TRUE(command(Json{{"cmd", "nested"}, {"kind", kind}, {"depth", 50000}}));
    // A normal event sent last serves as the marker: when it is raised, the three nested packets
    // before it have been dealt with. It also shows that the connection still delivers.
    ASSERT_TRUE(command(
        Json{{"cmd", "emit"}, {"event", "after"}, {"args", Json::array({Json{{"ok", true}}})}}));

    ASSERT_TRUE(waitUntil([&] { return count("after") == 1; }));
    EXPECT_TRUE(socket->connected());
    EXPECT_FALSE(acknowledged);
    EXPECT_EQ(count("chat_msg_from_server"), 0);
    // One line for each kind: event, acknowledgement and binary event.
    EXPECT_EQ(consoleLines("nested too deep"), 3) << capture.messages().join('\n').toStdString();
}

TEST_F(HostileServer, AHugeAttachmentCountClosesTheConnectionBeforeAnyFrameIsKept)
{
    ASSERT_TRUE(startPeer());
    ASSERT_TRUE(connectSocket());
    // The count is the largest 32-bit unsigned number, far past the 256 the client accepts. The
    // frames would come to 100000 x 65536 bytes, about 6.5 GB, so the refusal has to rest on the
    // announced count and not on what has piled up.
    ASSERT_TRUE(command(Json{{"cmd", "attachments"},
                             {"count", 4294967295u},
                             {"frames", 100000},
                             {"frameBytes", 65536}}));
    ASSERT_TRUE(waitUntil([&] { return count("disconnect") == 1; }));
    EXPECT_EQ(last("disconnect")->args.at(0), "parse error");
    EXPECT_EQ(consoleLines("more than 256"), 1) << capture.messages().join('\n').toStdString();
    ASSERT_TRUE(waitForClientGone());
    const auto sent = peer->waitForLine([](const Json& l) { return l.contains("sentFrames"); });
    ASSERT_TRUE(sent);
    // The peer stopped short of its 100000 frames because the client had closed the connection.
    EXPECT_LT((*sent)["sentFrames"].get<int>(), 100000);
}

TEST_F(HostileServer, AttachmentsPastTheMessageLimitCloseTheConnection)
{
    ASSERT_TRUE(startPeer());
    ASSERT_TRUE(connectSocket());
    ASSERT_EQ(socket->incomingLimit(), kMinMessageLimit); // the server advertised less
    // Each attachment of 600000 bytes fits the limit, which is above the advertised 1000000.
    // Together they make 1800000, so it is the sum over one message that has to be checked.
    ASSERT_TRUE(
        command(Json{{"cmd", "attachments"}, {"count", 3}, {"frames", 3}, {"frameBytes", 600000}}));
    ASSERT_TRUE(waitUntil([&] { return count("disconnect") == 1; }));
    EXPECT_EQ(consoleLines("larger than the message limit"), 1)
        << capture.messages().join('\n').toStdString();
    EXPECT_EQ(count("chat_msg_from_server"), 0);
}

TEST_F(HostileServer, ATextFrameOverTheLimitIsRefusedBeforeItIsRead)
{
    ASSERT_TRUE(startPeer(QStringLiteral("full"), 4 * 1024 * 1024));
    ASSERT_TRUE(connectSocket());
    EXPECT_EQ(socket->incomingLimit(), 4u * 1024 * 1024);
    // 200 MiB against a limit of 4 MiB. The size stands in the frame's header, so the client can
    // refuse before the content arrives.
    const std::uint64_t announced = 200ull * 1024 * 1024;
    ASSERT_TRUE(command(Json{{"cmd", "announcedFrame"}, {"bytes", announced}}));
    ASSERT_TRUE(waitUntil([&] { return count("disconnect") == 1; }));
    EXPECT_EQ(consoleLines("larger than the limit"), 1)
        << capture.messages().join('\n').toStdString();
    const auto written = peer->waitForLine([](const Json& l) { return l.contains("announced"); });
    ASSERT_TRUE(written);
    // Fewer bytes written than announced shows that the client did not take in the whole frame
    // before closing.
    EXPECT_LT((*written)["written"].get<std::uint64_t>(), announced);
}

TEST_F(HostileServer, AServerCannotRaiseTheLimitPastTheClientsOwn)
{
    // The server advertises 1 TiB. openSocket() leaves maxMessageBytes at its default, so the
    // limit has to come out as that default.
    ASSERT_TRUE(startPeer(QStringLiteral("full"), 1ll << 40));
    ASSERT_TRUE(connectSocket());
    EXPECT_EQ(socket->incomingLimit(), SocketOptions{}.maxMessageBytes);
}

TEST_F(HostileServer, EightyThousandKeysInAFrameAreReadLikeAnyOther)
{
    ASSERT_TRUE(startPeer(QStringLiteral("full"), 4 * 1024 * 1024));
    ASSERT_TRUE(connectSocket());
    ASSERT_TRUE(command(Json{{"cmd", "manyKeys"}, {"keys", 80000}}));
    ASSERT_TRUE(waitUntil([&] { return count("new_peer_joined") == 1; }));
    const json::Value& payload = last("new_peer_joined")->args.at(0);
    // The 80000 keys asked for and two others: none was lost or cut off.
    EXPECT_EQ(payload["peer"].size(), 80002u);
    EXPECT_EQ(payload["peer"]["name"], "Many Keys");
}

TEST_F(HostileServer, ALongEventIsReadAwayFromTheUiThreadAndKeepsItsPlace)
{
    ASSERT_TRUE(startPeer(QStringLiteral("full"), 16 * 1024 * 1024));
    ASSERT_TRUE(connectSocket());
    HeldWorkers workers;
    // About 11 MB: a million correct answers.
    ASSERT_TRUE(command(Json{{"cmd", "longPoll"}, {"answers", 1000000}, {"answer", "answer A"}}));
    // Waits until the long event has been sent, so that the short event and the ping are certain
    // to follow it.
    ASSERT_TRUE(peer->waitForLine([](const Json& l) { return l.contains("sentLong"); }));
    ASSERT_TRUE(command(
        Json{{"cmd", "emit"}, {"event", "after"}, {"args", Json::array({Json{{"ok", true}}})}}));
    // In Engine.IO a text frame "2" is a ping and "3" the pong that answers it.
    ASSERT_TRUE(command(Json{{"cmd", "text"}, {"text", "2"}})); // a ping
    // The ping came after both events, and the UI thread answered it while the long one was
    // still being read; the short one waits behind it.
    ASSERT_TRUE(peer->waitForLine([](const Json& l) { return l.value("got", "") == "3"; }));
    // Neither event has been raised although the pong is back: the long one waits for the held
    // worker, and the short one must not overtake it.
    EXPECT_EQ(count("question_sent_from_server"), 0);
    EXPECT_EQ(count("after"), 0);
    EXPECT_TRUE(socket->connected());

    workers.release();
    ASSERT_TRUE(waitUntil([&] { return count("after") == 1; }));
    std::vector<QString> order;
    // "connect" was raised before the commands and is left out, so the comparison covers just the
    // two events whose order matters.
    for (const Raised& r : raised)
        if (r.event != "connect")
            order.push_back(r.event);
    EXPECT_EQ(order, (std::vector<QString>{"question_sent_from_server", "after"}));
    const json::Value& poll = last("question_sent_from_server")->args.at(0)["data"];
    EXPECT_EQ(poll["correctAnswers"].size(), 1000000u);
    EXPECT_EQ(poll["questionId"], "q-long");
    EXPECT_TRUE(socket->connected());
}

TEST_F(HostileServer, MoreThanAMessageLimitArrivingWhileALongOneIsReadClosesTheConnection)
{
    // 16 MiB is 16777216 bytes: one message of 11 MB fits, while two make about 22 MB and do not.
    ASSERT_TRUE(startPeer(QStringLiteral("full"), 16 * 1024 * 1024));
    ASSERT_TRUE(connectSocket());
    HeldWorkers workers;
    // Three of about 11 MB: the first is read, and the second is more than the limit with it.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            command(Json{{"cmd", "longPoll"}, {"answers", 1000000}, {"answer", "answer A"}}));
    // The reading held back ends after the connection: nothing of it is raised.
    expectClosedForAFloodAndNothingRaised(workers, QStringLiteral("question_sent_from_server"));
}

TEST_F(HostileServer, WhatWaitsBehindALongMessageCountsWithItAgainstTheLimit)
{
    // The real socket.io server floods three messages of 6 MB, each within the 16 MiB limit.
    ASSERT_TRUE(startPeer(QStringLiteral("full"), 16 * 1024 * 1024, QStringLiteral("server.js")));
    ASSERT_TRUE(connectSocket());
    // The sums below depend on this limit: 6 + 6 = 12 MB still fits, and 18 MB does not.
    ASSERT_EQ(socket->incomingLimit(), 16u * 1024 * 1024);
    HeldWorkers workers;
    ASSERT_TRUE(command(Json{
        {"cmd", "flood"}, {"event", "flood"}, {"count", 3}, {"bytes", 6000000}, {"withinMs", 1}}));
    // The first is being read; the second waits; the third would hold 18 MB from the server.
    expectClosedForAFloodAndNothingRaised(workers, QStringLiteral("flood"));
}

TEST_F(HostileServer, AHandshakeThatNeverCompletesFailsAfterTheTimeoutAndDropsHeldEmits)
{
    // Two ways to stall, each with its own peer and socket. The recorded events are cleared
    // between rounds because the counts below are for one round.
    for (const QString& handshake : {QStringLiteral("none"), QStringLiteral("open")}) {
        SCOPED_TRACE(handshake.toStdString());
        raised.clear();
        ASSERT_TRUE(startPeer(handshake));
        openSocket(std::chrono::milliseconds(400));
        ASSERT_TRUE(peer->waitForLine([](const Json& l) { return l.contains("connection"); }));
        // Console lines add up over both rounds, so the check uses the difference.
        const int before = consoleLines("emit dropped");
        for (int i = 0; i < 150; ++i)
            socket->emitEvent(QStringLiteral("chat_msg_to_server"), {Json{{"msg", i}}});
        // The first kMaxHeldEmits emits are held and each later one is dropped with a line of its
        // own. The loop has to emit more than kMaxHeldEmits for this to show.
        EXPECT_EQ(consoleLines("emit dropped") - before, 150 - int(kMaxHeldEmits));

        ASSERT_TRUE(waitUntil([&] { return count("connect_error") == 1; }));
        EXPECT_EQ(last("connect_error")->args.at(0), "timeout");
        EXPECT_EQ(socket->state(), Socket::State::Disconnected);
        EXPECT_EQ(count("connect"), 0);
        ASSERT_TRUE(waitForClientGone());
        // The held emits went with the connection: not one reached the server.
        for (const Json& line : peer->lines()) {
            // "42" opens a Socket.IO event packet: 4 is an Engine.IO message and 2 an event. rfind
            // with position 0 looks at the start of the text only, so a result of 0 would mean
            // that an emit got through.
            if (line.contains("got")) {
                EXPECT_NE(line["got"].get<std::string>().rfind("42", 0), 0u) << line.dump();
            }
        }
        // Later emits are dropped at once.
        socket->emitEvent(QStringLiteral("chat_msg_to_server"), {Json{{"msg", "late"}}});
    }
}

TEST_F(HostileServer, TheLiveClassGivesUpAHandshakeAfterItsBuildSettingsTimeout)
{
    ASSERT_TRUE(startPeer(QStringLiteral("open")));
    // Points the live class at the peer and shortens its timeout. This has to be in force before
    // initializeSocketConnections() runs; setCurrent() hands back the earlier settings for the end
    // of the test.
    BuildSettings settings = BuildSettings::current();
    settings.apiBaseUrl = peer->url().toString();
    settings.socketConnectTimeout = std::chrono::milliseconds(300);
    const BuildSettings previous = BuildSettings::setCurrent(settings);
    auto store = createAppStore();

    initializeSocketConnections(store, QStringLiteral("room-1"), QStringLiteral("tok"));
    // Sent while the handshake is pending. The loop over the peer's lines below checks that it did
    // not reach the server after the connection was given up.
    sendChatMessage(QStringLiteral("held while connecting"));
    ASSERT_TRUE(waitUntil([&] { return consoleLines("no connection within 300 ms") == 1; }));
    ASSERT_TRUE(waitForClientGone());
    EXPECT_TRUE(store->state().peersWidgetAppState.allPeers.empty());
    for (const Json& line : peer->lines()) {
        if (line.contains("got")) {
            EXPECT_NE(line["got"].get<std::string>().rfind("42", 0), 0u) << line.dump();
        }
    }

    // Nothing is left to leave: only the video slices are reset.
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    initializeSocketConnections(store, QString(), QString());
    BuildSettings::setCurrent(previous);
}

} // namespace
} // namespace ulvo::socketio
