/*
 * Runs the Socket.IO client against a real server process and checks what both ends saw. The
 * fixture starts the peer, makes sockets whose connection events go into a shared Recorder, and
 * reads the server's side from the lines the peer logs. Since frames arrive in order, an answered
 * echo shows that what was sent before it has been handled, and tests use this to prove that
 * something was not sent. Tests of retries and request times put a manual clock in place of the
 * timers, so that waits end when the test advances it.
 */
#include "platform/platform.h"
#include "socket/socketio/socket.h"
#include "support/socket_peer.h"
#include "support/window_fixture.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

namespace ulvo::socketio {
namespace {

using json::Json;
using test::SocketPeer;
using test::waitUntil;

// What the client raised, in order.
struct ClientRaised {
    QString event;
    Args args;
};

// Logs raised events in one list across sockets, so counts include earlier sockets of the same
// test unless the recorder is reset.
class Recorder {
public:
    void listen(Socket& socket, const QString& event)
    {
        // The listener keeps a pointer to the recorder, which must therefore stay at its address
        // while the socket can raise events. Assigning a new Recorder to it empties the log but
        // leaves the address valid.
        socket.on(event, [this, event](const Args& args) { m_raised.push_back({event, args}); });
    }
    int count(const QString& event) const
    {
        int n = 0;
        for (const ClientRaised& r : m_raised)
            n += r.event == event ? 1 : 0;
        return n;
    }
    // The pointer goes into the vector, so it is valid only until the next event is recorded. Null
    // means the event has not been raised.
    const ClientRaised* first(const QString& event) const
    {
        for (const ClientRaised& r : m_raised) {
            if (r.event == event)
                return &r;
        }
        return nullptr;
    }
    // Waits for a total since the recorder was last reset, not for that many new events.
    bool waitFor(const QString& event, int times = 1)
    {
        return waitUntil([&] { return count(event) >= times; });
    }

private:
    std::vector<ClientRaised> m_raised;
};

Json object(const char* key, Json value)
{
    Json j = Json::object();
    j[key] = std::move(value);
    return j;
}

std::string sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

QByteArray randomBytes(qsizetype size)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator gen(7);
    // Leaving the bytes unset is fine because the loop below writes every one of them.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(gen.generate() & 0xff);
    return bytes;
}

// The peer is not started in SetUp because tests choose its options. Each calls startPeer before
// it makes a socket, since the socket takes its address and token from the peer.
class SocketClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Where the peer cannot run, the tests are skipped and the reason shown, rather than
        // failed.
        if (!SocketPeer::unavailableReason().isEmpty())
            GTEST_SKIP() << SocketPeer::unavailableReason().toStdString();
    }

    ::testing::AssertionResult startPeer(SocketPeer::Options options = {})
    {
        // Replaces a peer left from an earlier round, so a test that loops over cases gets an
        // empty server log each time.
        m_peer = std::make_unique<SocketPeer>(std::move(options));
        if (!m_peer->start())
            return ::testing::AssertionFailure() << "the socket.io peer did not start";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<Socket> makeSocket(const QString& token, bool reconnect = false)
    {
        SocketOptions options;
        options.url = m_peer->url();
        options.auth = object("secret_token", token.toStdString());
        options.reconnect = reconnect;
        auto socket = std::make_unique<Socket>(options);
        // Listening starts before the caller can connect, so no connection event is missed.
        for (const char* event : {"connect", "disconnect", "connect_error"})
            m_events.listen(*socket, QString::fromLatin1(event));
        return socket;
    }

    // A socket connected to the peer; null when it did not connect.
    std::unique_ptr<Socket> connected(bool reconnect = false)
    {
        // The recorder may already hold connects of other sockets. Waiting for one more than
        // before ties the wait to this socket.
        const int before = m_events.count(QStringLiteral("connect"));
        auto socket = makeSocket(m_peer->token(), reconnect);
        socket->connect();
        if (!m_events.waitFor(QStringLiteral("connect"), before + 1))
            return nullptr;
        return socket;
    }

    // Round trip through the server: everything sent before it has been received.
    bool echo(Socket& socket, Json value)
    {
        bool answered = false;
        // The answer must be exactly the one value sent. Anything else leaves the flag false and
        // the wait runs out.
        socket.emitEvent(QStringLiteral("echo"), {value}, [&answered, value](const Args& args) {
            answered = args.size() == 1 && args[0] == value;
        });
        return waitUntil([&] { return answered; });
    }

    // Counts connections at the transport level, so an attempt that never got as far as a
    // "connect" event is seen as well.
    int engineConnections() const
    {
        int n = 0;
        for (const Json& line : m_peer->lines())
            n += line.contains("engineConnection") ? 1 : 0;
        return n;
    }

    std::unique_ptr<SocketPeer> m_peer;
    Recorder m_events;
};

TEST_F(SocketClient, ConnectsWithTheAuthMapItIsGiven)
{
    ASSERT_TRUE(startPeer());
    auto socket = connected();
    ASSERT_TRUE(socket);
    EXPECT_TRUE(socket->connected());
    const auto line = m_peer->waitForLine([](const Json& l) { return l.contains("connection"); });
    ASSERT_TRUE(line);
    EXPECT_EQ((*line)["auth"], object("secret_token", "peer-token"));
    EXPECT_GT(socket->maxPayload(), 1'000'000); // the peer raised socket.io's 1 MB default
}

TEST_F(SocketClient, RefusedAuthRaisesConnectErrorAndClosesTheConnection)
{
    ASSERT_TRUE(startPeer());
    auto socket = makeSocket(QStringLiteral("wrong"));
    // An event emitted before connect() is held. The refusal must discard it, which is checked at
    // the end.
    socket->emitEvent(QStringLiteral("chat_msg_to_server"), {object("msg", "held")});
    socket->connect();
    ASSERT_TRUE(m_events.waitFor(QStringLiteral("connect_error")));
    EXPECT_EQ(m_events.first(QStringLiteral("connect_error"))->args.at(0),
              object("message", "not authorized"));
    EXPECT_EQ(socket->state(), Socket::State::Disconnected);
    // The connection was never established, so neither "connect" nor "disconnect" is raised:
    // connect_error stands alone.
    EXPECT_EQ(m_events.count(QStringLiteral("connect")), 0);
    EXPECT_EQ(m_events.count(QStringLiteral("disconnect")), 0);
    // The server keeps a refused connection open; the client closes it.
    EXPECT_TRUE(m_peer->waitForLine([](const Json& l) { return l.contains("engineClose"); }));
    // Checked after the server has logged the close, when nothing more can arrive on that
    // connection.
    EXPECT_TRUE(m_peer->received(QStringLiteral("chat_msg_to_server")).empty());
}

TEST_F(SocketClient, NoServerRaisesConnectError)
{
    ASSERT_TRUE(startPeer());
    // The address is taken while the peer runs. After the stop nobody listens on it, so the
    // attempt fails at once instead of reaching another server.
    const QUrl gone = m_peer->url();
    m_peer->stop();
    SocketOptions options;
    options.url = gone;
    Socket socket(options);
    m_events.listen(socket, QStringLiteral("connect_error"));
    socket.connect();
    ASSERT_TRUE(m_events.waitFor(QStringLiteral("connect_error")));
    EXPECT_EQ(socket.state(), Socket::State::Disconnected);
}

TEST_F(SocketClient, EventsTravelBothWaysAndListenersRunInOrder)
{
    ASSERT_TRUE(startPeer());
    auto socket = connected();
    ASSERT_TRUE(socket);
    std::vector<std::string> order;
    socket->on(QStringLiteral("tpstream_streaming_status_from_server"), [&order](const Args& args) {
        order.push_back("first " + args.at(0).value("msg", ""));
    });
    // A listener for another event, registered between the two, must not run and must not disturb
    // their order.
    socket->on(QStringLiteral("other_event"), [&order](const Args&) { order.push_back("other"); });
    socket->on(QStringLiteral("tpstream_streaming_status_from_server"), [&order](const Args& args) {
        order.push_back("second " + args.at(0).value("msg", ""));
    });

    socket->emitEvent(QStringLiteral("chat_msg_to_server"), {object("msg", "hello")});
    ASSERT_TRUE(m_peer->waitForLine(
        [](const Json& l) { return l.value("got", "") == "chat_msg_to_server"; }));
    // The server logs the arguments of an event as an array, so one argument arrives as a list of
    // one.
    EXPECT_EQ(m_peer->received(QStringLiteral("chat_msg_to_server")).at(0),
              Json::array({object("msg", "hello")}));

    ASSERT_TRUE(m_peer->emitToAll(QStringLiteral("tpstream_streaming_status_from_server"),
                                  Json::array({object("msg", "Live")})));
    ASSERT_TRUE(waitUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first Live", "second Live"}));
}

TEST_F(SocketClient, EachAcknowledgementReachesItsOwnCallback)
{
    ASSERT_TRUE(startPeer());
    auto socket = connected();
    ASSERT_TRUE(socket);
    Json poll = Json::object();
    poll["correctAnswers"] = Json::array({"A"});
    poll["noOfOptions"] = 4;
    poll["questionNo"] = 1;
    poll["time"] = 30;
    poll["questionId"] = "";
    poll["type"] = "mcq";

    // Three null values to start with. A null at index 2 means that the last echo is still
    // unanswered.
    std::vector<json::Value> preview, question, echoes(3);
    socket->emitEvent(QStringLiteral("join_room_preview"), {object("roomId", "room-1")},
                      [&preview](const Args& args) { preview = args; });
    // Several requests are under way at once, so each answer must find its callback by id. An
    // answer given to the wrong one would show up in the values compared below.
    socket->emitEvent(QStringLiteral("question_sent_to_server"), {poll},
                      [&question](const Args& args) { question = args; });
    for (int i = 0; i < 3; ++i) {
        socket->emitEvent(QStringLiteral("echo"), {Json(i * 10)},
                          [&echoes, i](const Args& args) { echoes[i] = args.at(0); });
    }
    ASSERT_TRUE(
        waitUntil([&] { return !preview.empty() && !question.empty() && !echoes[2].is_null(); }));
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0]["success"], true);
    EXPECT_TRUE(preview[0]["peers"].is_array());
    // The question was sent with an empty id. The answer carries the one the server filled in,
    // next to the unchanged time.
    EXPECT_EQ(question.at(0)["questionId"], "question-1");
    EXPECT_EQ(question.at(0)["time"], 30);
    // The echoes sent 0, 10 and 20, and each must land at the index its callback captured.
    EXPECT_EQ(echoes, (std::vector<json::Value>{0, 10, 20}));
}

TEST_F(SocketClient, BinaryUploadArrivesByteExact)
{
    ASSERT_TRUE(startPeer());
    auto socket = connected();
    ASSERT_TRUE(socket);
    const QByteArray pdf = randomBytes(2 * 1024 * 1024 + 17); // past socket.io's default limit
    Json file = Json::object();
    file["name"] = "notes.pdf";
    file["mimetype"] = "application/pdf";
    file["data"] = bytesToJson(pdf);
    Json upload = Json::object();
    upload["roomType"] = "active";
    upload["roomId"] = "room-1";
    upload["files"] = Json::array({file});

    Args answer;
    // How far the frames had gone out at each step, and at the answer.
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;
    std::size_t stepsAtAnswer = 0;
    // Two callbacks go with the event: the first gets the acknowledgement, the second the progress
    // as bytes sent and bytes in total.
    socket->emitEvent(
        QStringLiteral("upload_file_to_server"), {upload},
        [&](const Args& args) {
            answer = args;
            stepsAtAnswer = steps.size();
        },
        [&steps](std::int64_t sent, std::int64_t total) { steps.emplace_back(sent, total); });
    ASSERT_TRUE(waitUntil([&] { return !answer.empty(); }));
    EXPECT_EQ(answer[0]["success"], true);
    EXPECT_EQ(answer[0]["data"]["files"].at(0)["key"], "uploads/notes.pdf");
    // Every frame was out before the server could answer, and only once.
    ASSERT_FALSE(steps.empty());
    // Equal counts mean that no progress was reported after the answer.
    EXPECT_EQ(stepsAtAnswer, steps.size());
    EXPECT_EQ(steps.back().first, steps.back().second);
    // The total is more than the PDF alone, since the text frame that describes the upload is sent
    // too.
    EXPECT_GT(steps.back().second, pdf.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The total stays the same in every step while the sent part strictly grows, so a progress
        // bar fed from it never moves backwards or stands still on a report.
        EXPECT_EQ(steps[i].second, steps.back().second);
        if (i > 0) {
            EXPECT_GT(steps[i].first, steps[i - 1].first);
        }
    }

    const auto got = m_peer->received(QStringLiteral("upload_file_to_server"));
    ASSERT_EQ(got.size(), 1u);
    // The peer logs binary data as its length and hash instead of the content. Comparing both
    // shows that two megabytes arrived unchanged without sending them back.
    const Json& data = got[0].at(0)["files"].at(0)["data"];
    EXPECT_EQ(data["bytes"], pdf.size());
    EXPECT_EQ(data["sha256"], sha256(pdf));
    EXPECT_EQ(got[0].at(0)["roomId"], "room-1");
}

TEST_F(SocketClient, BinaryFromTheServerArrivesByteExact)
{
    ASSERT_TRUE(startPeer());
    auto socket = connected();
    ASSERT_TRUE(socket);
    const QByteArray bytes = randomBytes(300 * 1024);
    QByteArray received;
    // The bytes sit in the second argument, after the plain "label", so the attachment must be put
    // back inside a nested object.
    socket->on(QStringLiteral("file_from_server"),
               [&received](const Args& args) { received = jsonToBytes(args.at(1)["data"]); });
    Json payload = Json::object();
    // The command to the peer is JSON, which cannot hold raw bytes. They travel as Base64 under
    // "$bytes", and the peer emits them as binary.
    payload["data"] = object("$bytes", bytes.toBase64().toStdString());
    ASSERT_TRUE(
        m_peer->emitToAll(QStringLiteral("file_from_server"), Json::array({"label", payload})));
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, bytes);

    // And inside an acknowledgement.
    QByteArray echoed;
    socket->emitEvent(QStringLiteral("echo"), {bytesToJson(bytes)},
                      [&echoed](const Args& args) { echoed = jsonToBytes(args.at(0)); });
    ASSERT_TRUE(waitUntil([&] { return !echoed.isEmpty(); }));
    EXPECT_EQ(echoed, bytes);
}

TEST_F(SocketClient, EmitsHeldWhileConnectingGoOutBeforeTheConnectListenersOwn)
{
    ASSERT_TRUE(startPeer());
    auto socket = makeSocket(m_peer->token());
    // The listener runs during the connect, so its own event competes with the two that were held.
    // The held ones must reach the server first.
    socket->on(QStringLiteral("connect"), [&socket](const Args&) {
        socket->emitEvent(QStringLiteral("join_room_preview"), {object("roomId", "room-1")});
    });
    socket->emitEvent(QStringLiteral("chat_msg_to_server"), {object("msg", "before connect()")});
    socket->connect();
    socket->emitEvent(QStringLiteral("chat_msg_to_server"), {object("msg", "while connecting")});
    // connect() only starts the attempt and returns, so the event above was emitted before there
    // was a connection.
    EXPECT_EQ(socket->state(), Socket::State::Connecting);
    ASSERT_TRUE(waitUntil([&] { return m_peer->receivedEventNames().size() == 3; }));
    EXPECT_EQ(m_peer->receivedEventNames(),
              (std::vector<std::string>{"chat_msg_to_server", "chat_msg_to_server",
                                        "join_room_preview"}));
    const auto chats = m_peer->received(QStringLiteral("chat_msg_to_server"));
    // Both held events have the same name, so their messages show that they kept their order.
    EXPECT_EQ(chats.at(0).at(0)["msg"], "before connect()");
    EXPECT_EQ(chats.at(1).at(0)["msg"], "while connecting");
}

TEST_F(SocketClient, PongsKeepAShortPingConnectionAlive)
{
    // The client's window is 150 + 500 = 650 ms. Eight pings take about 1200 ms, so the connection
    // outlives it only if each ping renews the window.
    ASSERT_TRUE(startPeer({.pingIntervalMs = 150, .pingTimeoutMs = 500}));
    auto socket = connected();
    ASSERT_TRUE(socket);
    // The server drops a client that misses a pong, and eight pings outlast our own dead-link
    // window (interval + timeout) more than once.
    ASSERT_TRUE(m_peer->waitForLine([](const Json& l) { return l.value("heartbeat", 0) >= 8; }));
    EXPECT_TRUE(socket->connected());
    EXPECT_EQ(m_events.count(QStringLiteral("disconnect")), 0);
    // A connected state alone could be stale, so a round trip shows that the line still carries
    // data.
    EXPECT_TRUE(echo(*socket, "still there"));
}

TEST_F(SocketClient, ASilentServerRaisesDisconnect)
{
    ASSERT_TRUE(startPeer({.pingIntervalMs = 150, .pingTimeoutMs = 500}));
    auto socket = connected();
    ASSERT_TRUE(socket);
    // The connection stays open but the peer goes quiet, so the client has to notice by its own
    // timeout rather than by a close.
    ASSERT_TRUE(m_peer->silence());
    ASSERT_TRUE(m_events.waitFor(QStringLiteral("disconnect")));
    EXPECT_EQ(m_events.first(QStringLiteral("disconnect"))->args.at(0), "ping timeout");
    EXPECT_EQ(socket->state(), Socket::State::Disconnected);
}

TEST_F(SocketClient, LocalDisconnectRaisesDisconnectOnceAndDropsLaterEmits)
{
    ASSERT_TRUE(startPeer());
    auto socket = connected();
    ASSERT_TRUE(socket);
    // Emitted right before the disconnect: the event must still go out ahead of the goodbye.
    socket->emitEvent(QStringLiteral("leave_room"), {""});
    socket->disconnect();
    // There is no wait here: disconnect() raises the event before it returns.
    ASSERT_EQ(m_events.count(QStringLiteral("disconnect")), 1);
    EXPECT_EQ(m_events.first(QStringLiteral("disconnect"))->args.at(0), "io client disconnect");
    // Repeated calls after the end must do nothing: no second "disconnect", no sending and no new
    // connection. The count and state below check this.
    socket->disconnect();
    bool acked = false;
    socket->emitEvent(QStringLiteral("echo"), {"late"}, [&acked](const Args&) { acked = true; });
    socket->connect();
    EXPECT_EQ(socket->state(), Socket::State::Disconnected);
    EXPECT_EQ(m_events.count(QStringLiteral("disconnect")), 1);

    // The server saw the leave, then a socket.io goodbye, not a dropped line.
    const auto gone = m_peer->waitForLine([](const Json& l) { return l.contains("disconnect"); });
    ASSERT_TRUE(gone);
    EXPECT_EQ((*gone)["reason"], "client namespace disconnect");
    EXPECT_EQ(m_peer->received(QStringLiteral("leave_room")).size(), 1u);

    // A second client's round trip orders the server's view: nothing more came from the first.
    auto other = connected();
    ASSERT_TRUE(other);
    ASSERT_TRUE(echo(*other, "barrier"));
    EXPECT_FALSE(acked);
    // The one echo is the barrier of the second client. The late one would have made it two.
    EXPECT_EQ(m_peer->received(QStringLiteral("echo")).size(), 1u);
    // One connection for each of the two sockets. A third would mean that connect() had revived
    // the closed one.
    EXPECT_EQ(engineConnections(), 2);
}

// The two cases differ in who ends what: "disconnect" is a Socket.IO goodbye and "close" shuts the
// transport below it. The reason given to listeners must tell them apart, and neither may start a
// retry when reconnection is off.
TEST_F(SocketClient, NoReconnectionAfterTheServerEndsTheConnection)
{
    struct Case {
        const char* command;
        const char* reason;
    };
    for (const Case& c :
         {Case{"disconnect", "io server disconnect"}, Case{"close", "transport close"}}) {
        SCOPED_TRACE(c.command);
        // The recorder and the peer both start afresh, so the counts below hold for one case at a
        // time.
        m_events = Recorder();
        ASSERT_TRUE(startPeer());
        auto socket = connected();
        ASSERT_TRUE(socket);
        ASSERT_TRUE(m_peer->run(Json{{"cmd", c.command}}));
        ASSERT_TRUE(m_events.waitFor(QStringLiteral("disconnect")));
        EXPECT_EQ(m_events.first(QStringLiteral("disconnect"))->args.at(0), c.reason);
        EXPECT_EQ(socket->state(), Socket::State::Disconnected);
        socket->connect(); // a disconnected socket stays so
        socket->emitEvent(QStringLiteral("chat_msg_to_server"), {object("msg", "dropped")});

        auto other = connected();
        ASSERT_TRUE(other);
        ASSERT_TRUE(echo(*other, "barrier"));
        // The first socket and the barrier's own. The connect() call above opened none.
        EXPECT_EQ(engineConnections(), 2);
        EXPECT_TRUE(m_peer->received(QStringLiteral("chat_msg_to_server")).empty());
        EXPECT_EQ(m_events.count(QStringLiteral("disconnect")), 1);
    }
}

TEST(ReconnectDelay, DoublesFromOneSecondToFiveRandomisedByHalfEitherWay)
{
    const SocketOptions options;
    struct Case {
        int attempt;
        double random;
        std::int64_t ms;
    };
    for (const Case& c :
         {Case{0, 0.5, 1000}, Case{0, 0.0, 500}, Case{0, 0.999, 1499}, Case{1, 0.5, 2000},
          Case{1, 0.0, 1000}, Case{2, 0.5, 4000}, Case{2, 0.999, 5000}, Case{3, 0.5, 5000},
          Case{3, 0.0, 4000}, Case{40, 0.0, 5000}, Case{-1, 0.5, 1000}}) {
        // Attempt 40 must reach the cap without overflowing on the way, and a negative attempt
        // counts as the first.
        EXPECT_EQ(reconnectDelay(options, c.attempt, c.random).count(), c.ms)
            << "attempt " << c.attempt << ", random " << c.random;
    }
}

// The drops a reconnecting socket outlives: the server's goodbye, a connection closed without
// one, and the server gone for a while (one attempt fails) and back on its port.
TEST_F(SocketClient, WithReconnectionADroppedConnectionIsMadeAgainAfterItsBackOff)
{
    using namespace std::chrono_literals;
    // Installed before the sockets are made, so that their retry timers run on this clock and fire
    // only when the test advances it. Network traffic still takes real time, hence the waits in
    // between.
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    auto& time = clock.as<ManualTimerSource>();
    for (const char* drop : {"disconnect", "close", "restart"}) {
        SCOPED_TRACE(drop);
        m_events = Recorder();
        ASSERT_TRUE(startPeer());
        auto socket = connected(true);
        ASSERT_TRUE(socket);
        if (std::string(drop) == "restart")
            m_peer->stop();
        else
            ASSERT_TRUE(m_peer->run(Json{{"cmd", drop}}));
        ASSERT_TRUE(m_events.waitFor(QStringLiteral("disconnect")));
        // Listeners have already been told of the disconnect, yet the socket is not finished: with
        // reconnection on it goes to Reconnecting instead of Disconnected.
        EXPECT_EQ(socket->state(), Socket::State::Reconnecting);
        // Meanwhile emits go nowhere, and are not kept for later either.
        socket->emitEvent(QStringLiteral("chat_msg_to_server"), {object("msg", "dropped")});
        if (std::string(drop) == "restart") {
            // The first attempt finds nobody: the next one waits longer.
            time.advance(1500ms);
            // The first delay is below 1000 * 1.5 = 1500 ms whatever the random part, so the
            // advance surely fired it. One pending timer now means that the attempt has failed and
            // the next one is set.
            ASSERT_TRUE(waitUntil([&] { return time.pending() == 1; }));
            EXPECT_EQ(socket->state(), Socket::State::Reconnecting);
            ASSERT_TRUE(m_peer->restart());
            // The second delay is below 2000 * 1.5 = 3000 ms.
            time.advance(3000ms);
        } else {
            // The attempt set on the test's clock is the marker: nothing else is under way.
            ASSERT_TRUE(waitUntil([&] { return time.pending() == 1; }));
            EXPECT_FALSE(socket->connected());
            time.advance(1500ms);
        }
        // The recorder was reset for this round, so two connects are the first one and the one
        // made again.
        ASSERT_TRUE(m_events.waitFor(QStringLiteral("connect"), 2));
        EXPECT_TRUE(socket->connected());
        EXPECT_TRUE(echo(*socket, "back"));
        // The answered echo before this line is the barrier: an event kept from the time without a
        // connection would have arrived ahead of it.
        EXPECT_TRUE(m_peer->received(QStringLiteral("chat_msg_to_server")).empty());
        EXPECT_EQ(m_events.count(QStringLiteral("disconnect")), 1);
        // A failed retry stays silent. connect_error would otherwise be raised once in the
        // "restart" round.
        EXPECT_EQ(m_events.count(QStringLiteral("connect_error")), 0);

        // Our own disconnect while waiting for an attempt ends the retries.
        m_peer->stop();
        ASSERT_TRUE(m_events.waitFor(QStringLiteral("disconnect"), 2));
        socket->disconnect();
        EXPECT_EQ(socket->state(), Socket::State::Disconnected);
        // The timer of the next attempt must be gone. Left pending, it could bring back a socket
        // that its owner has closed.
        EXPECT_EQ(time.pending(), 0);
        // The two are the drop and the stopped peer. The local disconnect adds none, since
        // listeners already know that the connection is down.
        EXPECT_EQ(m_events.count(QStringLiteral("disconnect")), 2);
    }
}

TEST_F(SocketClient, AMessageOverTheServersLimitIsNotSentAndTheConnectionStays)
{
    ASSERT_TRUE(startPeer({.maxPayload = 4096}));
    auto socket = connected();
    ASSERT_TRUE(socket);
    // The limit comes from the server's opening message, not from the client's options.
    EXPECT_EQ(socket->maxPayload(), 4096);
    bool acked = false;
    // Both oversized forms are tried, one as text and one as an attachment. In the second the text
    // frame alone would fit, so the attachment has to be counted before anything is sent.
    socket->emitEvent(QStringLiteral("echo"), {std::string(5000, 'x')},
                      [&acked](const Args&) { acked = true; });
    socket->emitEvent(QStringLiteral("echo"), {bytesToJson(QByteArray(5000, 'y'))},
                      [&acked](const Args&) { acked = true; });
    // The small echo goes out after the other two, so its answer proves that they were not merely
    // late.
    EXPECT_TRUE(echo(*socket, "small"));
    EXPECT_FALSE(acked);
    EXPECT_TRUE(socket->connected());
    EXPECT_EQ(m_peer->received(QStringLiteral("echo")).size(), 1u);
}

// What a coroutine got of a request it awaited.
struct Awaited {
    bool done = false;
    std::optional<json::Value> answer;
};

// The shared pointers are taken by value because the coroutine outlives the call: its frame must
// keep the request and the result alive across the await. done is set last, so once it is true the
// answer is final.
QCoro::Task<> awaitInto(std::shared_ptr<Request> request, std::chrono::milliseconds wait,
                        std::shared_ptr<Awaited> into)
{
    into->answer = co_await request->answer(wait);
    into->done = true;
}

// Starts waiting and returns without blocking. QCoro runs a task up to its first suspension at
// once and lets it continue after the Task object is dropped, so the caller needs to hold only the
// result.
std::shared_ptr<Awaited> awaiting(const std::shared_ptr<Request>& request,
                                  std::chrono::milliseconds wait)
{
    auto into = std::make_shared<Awaited>();
    awaitInto(request, wait, into);
    return into;
}

// A request ends with its answer, its time (and may still be answered after it), the connection
// it went out on, or a cancel; one made while the connection is down goes out once it is back,
// after the "connect" listeners' own events.
TEST_F(SocketClient, ARequestEndsWithItsAnswerItsTimeItsConnectionOrACancel)
{
    using namespace std::chrono_literals;
    // The waiting times of the requests run on this clock as well, so 10 seconds pass only if the
    // test advances that far.
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    auto& time = clock.as<ManualTimerSource>();
    const QString end = QStringLiteral("END_MEET_TO_SERVER");
    ASSERT_TRUE(startPeer());
    auto socket = connected(true);
    ASSERT_TRUE(socket);

    // send() returns the request itself, so that it can be awaited, awaited again and asked for
    // its state.
    std::shared_ptr<Request> asked = socket->send(end, {Json(std::string())});
    auto got = awaiting(asked, 10s);
    ASSERT_TRUE(waitUntil([&] { return got->done; }));
    ASSERT_TRUE(got->answer);
    EXPECT_EQ(asked->state(), Request::State::Answered);
    EXPECT_TRUE((*got->answer)["success"].get<bool>());

    // Held by the server past its time: none, and the answer still counts when awaited again.
    ASSERT_TRUE(m_peer->holdAcks(end));
    asked = socket->send(end, {Json(std::string())});
    ASSERT_TRUE(m_peer->waitForLine(
        [](const Json& l) { return l.value("got", "") == "END_MEET_TO_SERVER"; }));
    got = awaiting(asked, 1s);
    // One millisecond short of its time. Settling the events gives a wake-up that came too early
    // the chance to show.
    time.advance(999ms);
    test::settleEvents();
    EXPECT_FALSE(got->done);
    time.advance(1ms);
    // No wait is needed: advancing the clock resumes the coroutine before it returns.
    ASSERT_TRUE(got->done);
    EXPECT_FALSE(got->answer);
    EXPECT_EQ(asked->state(), Request::State::TimedOut);
    // The same request is awaited a second time. Its time-out ended the wait, not the request, so
    // the released answer still finds it.
    got = awaiting(asked, 10s);
    ASSERT_TRUE(m_peer->answerHeld(end));
    ASSERT_TRUE(waitUntil([&] { return got->done; }));
    EXPECT_TRUE(got->answer);

    // Cancelled: none, and an answer after it is dropped.
    ASSERT_TRUE(m_peer->holdAcks(end));
    asked = socket->send(end, {Json(std::string())});
    got = awaiting(asked, 10s);
    socket->cancelRequests();
    // cancelRequests() resumes whoever awaits a request before it returns, so callers must expect
    // their code to run inside that call.
    ASSERT_TRUE(got->done);
    EXPECT_FALSE(got->answer);
    EXPECT_EQ(asked->state(), Request::State::Cancelled);

    // Dropped with its connection; one made while it is down waits for the next one.
    asked = socket->send(end, {Json(std::string())});
    got = awaiting(asked, 10s);
    ASSERT_TRUE(m_peer->run(Json{{"cmd", "close"}}));
    ASSERT_TRUE(waitUntil([&] { return got->done; }));
    EXPECT_FALSE(got->answer);
    EXPECT_EQ(asked->state(), Request::State::Dropped);
    // Lifts the hold set for the cancelled request, so that the request made after the
    // reconnection can be answered.
    ASSERT_TRUE(m_peer->answerHeld(end));
    ASSERT_EQ(socket->state(), Socket::State::Reconnecting);
    // Added while the connection is down, so it first runs on the next connect. Its echo marks the
    // moment when listeners emit their own events.
    socket->on(QStringLiteral("connect"), [&socket](const Args&) {
        socket->emitEvent(QStringLiteral("echo"), {Json("first")});
    });
    // Unlike an event emitted in this state, which is dropped, a request is kept and sent once the
    // socket is connected again.
    asked = socket->send(end, {Json(std::string())});
    got = awaiting(asked, 10s);
    // Enough for the first retry, which comes in under 1500 ms, and well within the 10 seconds of
    // the request.
    time.advance(1500ms);
    ASSERT_TRUE(waitUntil([&] { return got->done; }));
    EXPECT_TRUE(got->answer);
    std::vector<std::string> order;
    // The log also holds the requests from the earlier steps, so only its last two entries are
    // compared.
    for (const Json& line : m_peer->lines())
        if (line.contains("got"))
            order.push_back(line["got"].get<std::string>());
    // Checked first because size() is unsigned: with fewer than two entries, size() - 2 would wrap
    // to a huge index.
    ASSERT_GE(order.size(), 2u);
    // The listener's echo comes before the kept request. That lets a listener rejoin a room, for
    // example, before requests that depend on it arrive.
    EXPECT_EQ(order[order.size() - 2], "echo");
    EXPECT_EQ(order.back(), "END_MEET_TO_SERVER");
}

} // namespace
} // namespace ulvo::socketio
