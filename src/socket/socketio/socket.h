#pragma once

#include "apiservices/models/json_read.h"
#include "socket/socketio/packet.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;
class QWebSocket;

namespace ulvo::socketio {

struct SocketOptions {
    // http(s) or ws(s), host and port; https and wss verify the server's certificate.
    QUrl url;
    QString path = QStringLiteral("/socket.io");
    QString nsp = QStringLiteral("/");
    // Sent with CONNECT; null sends none.
    json::Json auth;
};

using Args = std::vector<json::Json>;
using Listener = std::function<void(const Args& args)>;
using AckCallback = std::function<void(const Args& args)>;

// A socket.io client over one websocket, on the calling thread's event loop. It connects only
// when told, never reconnects and shares nothing with other sockets: once disconnected it stays
// so. Besides the server's events, it raises "connect", "disconnect" (with a reason text) and
// "connect_error" (with the server's data or a reason text) itself.
class Socket {
public:
    enum class State { Idle, Connecting, Connected, Disconnected };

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
    // connecting (and sent before the "connect" listeners run); dropped once disconnected.
    // Binary values (bytesToJson) travel as attachments.
    void emitEvent(const QString& event, Args args = {}, AckCallback ack = {});

    State state() const { return m_state; }
    bool connected() const { return m_state == State::Connected; }
    // The server's limit for one message, from its open packet (0 until then, or when none).
    std::int64_t maxPayload() const { return m_open ? m_open->maxPayload : 0; }

private:
    void onText(const QString& frame);
    void onBinary(const QByteArray& frame);
    void onPacket(Packet packet);
    void onTransportClosed();
    void onDeadLink();
    void send(const Packet& packet);
    void closeTransport();
    // Ends the connection from our side or the server's; raises `event` with `reason`.
    void finish(const char* event, const Args& args);
    void raise(const QString& event, const Args& args);
    QUrl engineUrl() const;

    SocketOptions m_options;
    std::string m_nsp;
    State m_state = State::Idle;
    QWebSocket* m_ws = nullptr;
    QTimer* m_watchdog = nullptr;
    std::optional<EngineOpen> m_open;
    std::vector<std::pair<QString, Listener>> m_listeners;
    std::deque<Packet> m_held;
    std::map<std::int64_t, AckCallback> m_acks;
    std::int64_t m_nextAckId = 0;
    // A binary packet waiting for its attachments.
    std::optional<Packet> m_pendingBinary;
    std::vector<QByteArray> m_pendingFrames;
    // Expires with the socket, so callbacks notice when a listener deleted it.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace ulvo::socketio
