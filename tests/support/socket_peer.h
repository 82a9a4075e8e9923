#pragma once

#include "apiservices/models/json_read.h"
#include "support/wait.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ulvo::test {

// The live-class server stand-in (tests/peers/server.js, a real socket.io 4 server) in its own
// node process on 127.0.0.1. Everything it sees comes back as JSON lines; commands make it emit,
// go silent or drop its clients. It is stopped by its pid when the peer object ends.
class SocketPeer {
public:
    struct Options {
        QString token = QStringLiteral("peer-token"); // the secret_token it accepts
        int pingIntervalMs = 25000;
        int pingTimeoutMs = 20000;
        std::int64_t maxPayload = 0; // 0: the peer's own (raised) limit
        int lifetimeSeconds = 120;   // it quits by itself after this
        // Another peer of tests/peers (hostile.js), with its own options.
        QString script = QStringLiteral("server.js");
        QStringList extraArgs{};
    };

    SocketPeer();
    explicit SocketPeer(Options options);
    ~SocketPeer();
    SocketPeer(const SocketPeer&) = delete;
    SocketPeer& operator=(const SocketPeer&) = delete;

    // Empty when the peer can run here, else why not and the command that mends it. Found out
    // once per test program, by starting a peer. Tests that need one skip themselves when this
    // is not empty; the test SocketTestPeer.CanStart then fails with it, once.
    static const QString& unavailableReason();

    // Starts node and waits for the port; false (with the reason on the console) otherwise, at
    // once when the peer cannot run here.
    bool start();
    void stop();
    // A server that went away comes back: stops the peer if it runs, then starts a new one on
    // the same port (clients reconnect to the address they had). Its lines start afresh.
    bool restart();

    quint16 port() const { return m_port; }
    QUrl url() const; // http://127.0.0.1:<port>
    const QString& token() const { return m_options.token; }

    // Runs one command and waits until the peer has carried it out.
    bool run(json::Json command);
    bool emitToAll(const QString& event, json::Json args); // args: a JSON array
    bool silence();                                        // stops pinging its clients
    bool disconnectAll(); // socket.io disconnect of every client, connection closed
    // Answers the client event's acknowledgements with `answer` from now on (null: leaves them
    // unanswered), after sending that client the events of `emitFirst` ([[name, args...]...]).
    bool setReply(const QString& event, json::Json answer,
                  json::Json emitFirst = json::Json::array());
    // Carries the client event out as usual but keeps its acknowledgements back until
    // answerHeld, which sends them (as setReply says) and answers later ones at once.
    bool holdAcks(const QString& event);
    bool answerHeld(const QString& event);
    // A server that takes each new connection and closes it (no socket.io goodbye) once it has
    // received `afterEvents` events from it (0: at once); keepConnections ends that.
    bool dropEachConnection(int afterEvents);
    bool keepConnections();
    // Serves `body` as JSON with `status` for the method and path (with its query, as sent);
    // `held`: each request waits unanswered until releaseHttp.
    bool serveHttp(const std::string& method, const std::string& path, int status, json::Json body,
                   bool held = false);
    // Answers the held requests of a route (see serveHttp); later ones are answered at once.
    bool releaseHttp(const std::string& method, const std::string& path);

    // Every line printed since start, oldest first.
    const std::vector<json::Json>& lines() const { return m_lines; }
    // The argument lists of every client event it received by that name, in order.
    std::vector<json::Json> received(const QString& event) const;
    // Waits for a line that satisfies `match` (already seen ones count) and returns it.
    std::optional<json::Json> waitForLine(const std::function<bool(const json::Json&)>& match,
                                          std::chrono::milliseconds cap = kWaitCap);
    // Names of the client events received, in order.
    std::vector<std::string> receivedEventNames() const;

private:
    bool launch();
    void readOutput();

    Options m_options;
    QProcess m_process;
    QByteArray m_buffer;
    std::vector<json::Json> m_lines;
    quint16 m_port = 0;
    int m_nextCommand = 0;
};

} // namespace ulvo::test
