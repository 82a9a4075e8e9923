#pragma once

#include "apiservices/models/json_read.h"
#include "platform/timer_source.h"
#include "socket/socketio/packet.h"
#include "socket/socketio/request.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QTimer;
class QWebSocket;

namespace ulvo::socketio {

// The smallest message limit the client keeps, whatever the server advertises (socket.io's own
// default).
inline constexpr std::size_t kMinMessageLimit = 1024 * 1024;
// Emits held while connecting, at most; later ones are dropped.
inline constexpr std::size_t kMaxHeldEmits = 100;
// A message longer than any the live class sends: it is read on a worker thread, in its turn,
// while what arrives after it waits (up to the message limit in all; more closes the
// connection), so the UI thread goes on meanwhile and the events keep their order.
inline constexpr std::size_t kOffThreadMessageBytes = 1024 * 1024;
// What a frame's head may add to the message limit in what Qt reads ahead of the client.
inline constexpr std::size_t kFrameHeadBytes = 64 * 1024;

struct SocketOptions {
    // http(s) or ws(s), host and port; https and wss verify the server's certificate.
    QUrl url;
    QString path = QStringLiteral("/socket.io");
    QString nsp = QStringLiteral("/");
    // Sent with CONNECT; null sends none.
    json::Json auth;
    // A connection not established by then fails with "connect_error" (socket.io's default).
    std::chrono::milliseconds connectTimeout{20000};
    // The largest message accepted from the server: its advertised maxPayload, at least
    // kMinMessageLimit and at most this.
    std::size_t maxMessageBytes = 16 * 1024 * 1024;
    // Off: a dropped connection stays down. On: a connection that was up and drops without our
    // asking (the server gone, the network, a dead link, or the server's own disconnect, which
    // it sends everybody when it shuts down) is made again after reconnectDelay(), attempt
    // after attempt, until one succeeds, disconnect() is called or the server refuses CONNECT.
    bool reconnect = false;
    std::chrono::milliseconds reconnectDelayMin{1000};
    std::chrono::milliseconds reconnectDelayMax{5000};
    double reconnectRandomization = 0.5;
};

// The wait before reconnection attempt `attempt` (0 for the first), as socket.io waits: the least
// delay doubled per attempt, moved either way by up to the randomization share of itself
// (`random` in [0, 1) picks where: 0.5 leaves it), at most the longest delay.
std::chrono::milliseconds reconnectDelay(const SocketOptions& options, int attempt, double random);

// The arguments of a received event or acknowledgement, and of an emit.
using Args = std::vector<json::Value>;
using EmitArgs = std::vector<json::Json>;
using Listener = std::function<void(const Args& args)>;
using AckCallback = std::function<void(const Args& args)>;
// How much of an emit's frames has gone out to the network, of all of them, in bytes.
using SendProgress = std::function<void(std::int64_t sent, std::int64_t total)>;

// A socket.io client over one websocket, on the calling thread's event loop. It connects only
// when told, reconnects only when its options say so (see SocketOptions::reconnect) and shares
// nothing with other sockets: once disconnected it stays so. Besides the server's events, it
// raises "connect" (again after each reconnection), "disconnect" (with a reason text) and
// "connect_error" (with the server's data or a reason text) itself.
class Socket {
public:
    // Reconnecting: the connection dropped and is being made again (waiting for the next attempt,
    // or in one).
    enum class State { Idle, Connecting, Connected, Reconnecting, Disconnected };

    explicit Socket(SocketOptions options);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Listeners of one event run in the order they were added.
    void on(const QString& event, Listener listener);

    // Opens the connection; does nothing unless the socket is new.
    void connect();
    // Closes it for good. A connected socket tells the server and raises "disconnect".
    void disconnect();

    // Sent at once when connected; held until CONNECT succeeds while the socket is new or
    // connecting (and sent before the "connect" listeners run), up to kMaxHeldEmits; dropped
    // while reconnecting and once disconnected. Binary values (bytesToJson) travel as
    // attachments. `progress` follows the frames out once they are sent, until they are all
    // written (it ends there, and with the connection).
    void emitEvent(const QString& event, EmitArgs args = {}, AckCallback ack = {},
                   SendProgress progress = {});
    // Sends `event` as emitEvent does, and follows its acknowledgement in the request returned,
    // which a coroutine awaits within a time (`co_await request->answer(wait)`): answered,
    // dropped with the connection it went out on (or at once when the socket is closed for good),
    // cancelled by cancelRequests() or disconnect(). One made while the connection is being made
    // again waits for it, and goes out once it is back, after the "connect" listeners ran.
    std::shared_ptr<Request> send(const QString& event, EmitArgs args = {},
                                  SendProgress progress = {});
    // Every request still waiting ends, cancelled.
    void cancelRequests();

    State state() const { return m_state; }
    bool connected() const { return m_state == State::Connected; }
    // The server's limit for one message, from its open packet (0 until then, or when none).
    std::int64_t maxPayload() const { return m_open ? m_open->maxPayload : 0; }
    // The largest message this socket accepts from the server now.
    std::size_t incomingLimit() const { return m_decoder.maxMessageBytes(); }

private:
    void openTransport();
    // The link went down without our asking: tries again when it may, else ends with `event`.
    void linkLost(const char* event, const char* reason);
    void scheduleReconnect();
    // What the websocket delivers: handled at once, or kept in turn behind a message still
    // being read on a worker thread.
    struct Arrived {
        enum class Kind { Text, Binary, Closed } kind;
        QByteArray text; // the whole text frame, in UTF-8
        QByteArray bytes;
        std::size_t waitingBytes; // what it counts while it waits
    };
    void onText(const QString& frame);
    void onBinary(const QByteArray& frame);
    void onTransportGone();
    bool mustWait() const { return m_readingAway || !m_waiting.empty(); }
    void wait(Arrived arrived, std::size_t bytes);
    void handle(Arrived arrived);
    // `frame`: a whole text frame, in UTF-8.
    void readText(QByteArray frame);
    // Reads a long message on a worker thread.
    void readAway(QByteArray frame);
    void readAwayDone(std::uint64_t transport, std::optional<Packet> packet, std::string error,
                      std::size_t bytes);
    // Handles what waited, in order, until it is all done or another long message is read.
    void handleWaiting();
    void handleDecoded(PacketDecoder::Result result);
    void onPacket(Packet packet);
    void onTransportClosed();
    void onDeadLink();
    void onConnectTimeout();
    void send(const OutgoingPacket& packet, SendProgress progress = {});
    void onBytesWritten(qint64 bytes);
    void setIncomingLimit(std::size_t bytes);
    void closeTransport();
    // Takes the requests sent (and, with `all`, those waiting for the connection) out of the
    // socket, for their end to be told once the socket's own work is done.
    std::vector<std::shared_ptr<Request>> takeRequests(bool all);
    OutgoingPacket eventPacket(const QString& event, EmitArgs args) const;
    void sendRequest(OutgoingPacket packet, SendProgress progress,
                     const std::shared_ptr<Request>& request);
    // Ends the connection from our side or the server's; raises `event` with `reason`.
    void finish(const char* event, const Args& args);
    void raise(const QString& event, const Args& args);
    QUrl engineUrl() const;

    SocketOptions m_options;
    std::string m_nsp;
    State m_state = State::Idle;
    QWebSocket* m_ws = nullptr;
    QTimer* m_watchdog = nullptr;
    QTimer* m_connectTimer = nullptr;
    std::optional<EngineOpen> m_open;
    std::vector<std::pair<QString, Listener>> m_listeners;
    struct HeldEmit {
        OutgoingPacket packet;
        SendProgress progress;
    };
    std::deque<HeldEmit> m_held;
    // Emits whose progress is followed: where their frames start in what the transport has
    // written, and how long they are.
    struct Followed {
        std::int64_t start;
        std::int64_t total;
        SendProgress progress;
    };
    std::deque<Followed> m_followed;
    std::int64_t m_written = 0;
    std::map<std::int64_t, AckCallback> m_acks;
    // The requests sent, by acknowledgement id, and those waiting for the connection to come
    // back; a request its coroutine let go of is dropped when its answer comes.
    std::map<std::int64_t, std::weak_ptr<Request>> m_requests;
    struct AwaitingLink {
        OutgoingPacket packet;
        SendProgress progress;
        std::weak_ptr<Request> request;
    };
    std::deque<AwaitingLink> m_awaitingLink;
    std::int64_t m_nextAckId = 0;
    PacketDecoder m_decoder{kMinMessageLimit};
    // A long message (of m_readingBytes) is being read on a worker thread; what arrived since
    // waits here.
    bool m_readingAway = false;
    std::size_t m_readingBytes = 0;
    std::deque<Arrived> m_waiting;
    std::size_t m_waitingBytes = 0;
    // Counts the transports opened and closed: a reading done for an earlier one is dropped.
    std::uint64_t m_transport = 0;
    int m_reconnectAttempts = 0;
    std::unique_ptr<TimerSource::Handle> m_reconnectTimer;
    // Expires with the socket, so callbacks notice when a listener deleted it.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace ulvo::socketio
