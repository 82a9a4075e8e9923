/*
 * Runs a node script as a child process and drives it with JSON lines: commands go to its standard
 * input, and reports come back on its standard output. readOutput parses the reports into m_lines,
 * which waitForLine searches and the received methods filter. launch waits for the report that
 * names the port, so url and the commands are of use only after it has succeeded. Each command
 * blocks in run until the peer confirms it by id, with the event loop running meanwhile.
 */
#include "support/socket_peer.h"

#include "support/child_process.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ulvo::test {

namespace {
// The peer reports binary data by size and digest: its lines stay small.
constexpr std::size_t kLineLimit = 64 * 1024 * 1024;
const char* const kInstallPeer = "in the source tree run: cd tests/peers && npm ci";
} // namespace

// Worked out once per process and then kept, so a peer installed later is noticed only by the next
// run. An empty text means the peer can be used.
const QString& SocketPeer::unavailableReason()
{
    static const QString reason = [] {
        const QString dir = QStringLiteral(ULVO_TEST_PEERS_DIR);
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
            return QStringLiteral("The socket.io test peer needs node, which is not installed "
                                  "(bash scripts/install-deps.sh installs it); then %1.")
                .arg(QLatin1String(kInstallPeer));
        if (!QFileInfo::exists(dir + QStringLiteral("/node_modules/socket.io")))
            return QStringLiteral("The socket.io test peer is not installed: %1.")
                .arg(QLatin1String(kInstallPeer));
        // The probe calls launch, not start: start asks for this very reason and would re-enter
        // the static's initialisation. Its destructor stops the process again.
        SocketPeer probe(Options{.lifetimeSeconds = 10});
        if (!probe.launch())
            return QStringLiteral("The socket.io test peer (node %1/server.js) did not start; "
                                  "to reinstall it, %2.")
                .arg(dir, QLatin1String(kInstallPeer));
        return QString();
    }();
    return reason;
}

SocketPeer::SocketPeer()
    : SocketPeer(Options{})
{
}

SocketPeer::SocketPeer(Options options)
    : m_options(std::move(options))
{
    // Lines therefore arrive only while the event loop or one of QProcess's own waits runs; a test
    // that blocks otherwise sees nothing new.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { readOutput(); });
}

SocketPeer::~SocketPeer()
{
    stop();
}

bool SocketPeer::start()
{
    if (!unavailableReason().isEmpty()) {
        qWarning().noquote() << "SocketPeer:" << unavailableReason();
        return false;
    }
    return launch();
}

bool SocketPeer::launch()
{
    const QString dir = QStringLiteral(ULVO_TEST_PEERS_DIR);
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QStringList args{dir + QStringLiteral("/") + m_options.script,
                     QStringLiteral("--token"),
                     m_options.token,
                     QStringLiteral("--ping-interval"),
                     QString::number(m_options.pingIntervalMs),
                     QStringLiteral("--ping-timeout"),
                     QString::number(m_options.pingTimeoutMs),
                     QStringLiteral("--lifetime"),
                     QString::number(m_options.lifetimeSeconds)};
    if (m_options.maxPayload > 0)
        args << QStringLiteral("--max-payload") << QString::number(m_options.maxPayload);
    // A port kept from an earlier launch is asked for again, so after restart the client finds the
    // peer at the same url.
    if (m_port != 0)
        args << QStringLiteral("--port") << QString::number(m_port);
    args << m_options.extraArgs;
    // An old port report left here would end the wait below before the new process is listening.
    // This also means that received forgets everything from before a restart.
    m_lines.clear();
    m_buffer.clear();
    m_process.setWorkingDirectory(dir);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(node, args);
    if (!m_process.waitForStarted(10000)) {
        qWarning() << "SocketPeer: node did not start:" << m_process.errorString();
        return false;
    }
    const auto line = waitForLine([](const json::Json& l) { return l.contains("port"); });
    if (!line) {
        qWarning() << "SocketPeer: no port reported";
        stop();
        return false;
    }
    m_port = static_cast<quint16>((*line)["port"].get<int>());
    return true;
}

bool SocketPeer::restart()
{
    // No launch has succeeded yet, so there is no port to keep and the availability check is still
    // due.
    if (m_port == 0)
        return start();
    stop();
    return launch();
}

void SocketPeer::stop()
{
    // The port and the lines read so far are kept: restart needs the first, and received still
    // answers after a stop.
    stopChild(m_process);
}

QUrl SocketPeer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

void SocketPeer::readOutput()
{
    m_buffer += m_process.readAllStandardOutput();
    qsizetype end;
    // A read may end in the middle of a line or hold several. After {"id":1,"do nothing is parsed;
    // once ne":true} and a newline follow, the whole line is taken and any rest stays in the
    // buffer.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (line.trimmed().isEmpty())
            continue;
        try {
            m_lines.push_back(json::parseOrdered(line.toStdString(), kLineLimit));
        } catch (const json::ReadError&) {
            // Output that is not JSON, such as a script's own print, goes to the console and never
            // reaches m_lines.
            qWarning().noquote() << "SocketPeer:" << QString::fromUtf8(line);
        }
    }
}

std::optional<json::Json>
SocketPeer::waitForLine(const std::function<bool(const json::Json&)>& match,
                        std::chrono::milliseconds cap)
{
    std::optional<json::Json> found;
    // Kept between polls so that each line is tested once. The search starts at the oldest line,
    // so a report that came before the call is found as well.
    std::size_t checked = 0;
    waitUntil(
        [&] {
            for (; checked < m_lines.size(); ++checked) {
                if (match(m_lines[checked])) {
                    found = m_lines[checked];
                    return true;
                }
            }
            // A peer that has quit ends the wait early, with found still empty.
            return m_process.state() == QProcess::NotRunning;
        },
        cap);
    return found;
}

bool SocketPeer::run(json::Json command)
{
    // The counter is not reset by launch, and a fresh id keeps the confirmation of an earlier
    // command from being taken for this one's. With id 3, only a line holding "done" and "id":3
    // counts.
    const int id = ++m_nextCommand;
    command["id"] = id;
    m_process.write(QByteArray::fromStdString(command.dump() + "\n"));
    return waitForLine(
               [id](const json::Json& l) { return l.contains("done") && l.value("id", 0) == id; })
        .has_value();
}

bool SocketPeer::emitToAll(const QString& event, json::Json args)
{
    // For event "x", args [1] and id 3 the peer is sent the fields cmd "emit", event "x", args [1]
    // and id 3. True means the peer confirmed the command, not that a client has handled the
    // event.
    json::Json command = json::Json::object();
    command["cmd"] = "emit";
    command["event"] = event.toStdString();
    command["args"] = std::move(args);
    return run(std::move(command));
}

bool SocketPeer::silence()
{
    return run(json::Json{{"cmd", "silence"}});
}

bool SocketPeer::disconnectAll()
{
    return run(json::Json{{"cmd", "disconnect"}});
}

bool SocketPeer::setReply(const QString& event, json::Json answer, json::Json emitFirst)
{
    json::Json command = json::Json::object();
    command["cmd"] = "reply";
    command["event"] = event.toStdString();
    // Both values are passed on unchanged, a JSON null included.
    command["answer"] = std::move(answer);
    command["emitFirst"] = std::move(emitFirst);
    return run(std::move(command));
}

bool SocketPeer::holdAcks(const QString& event)
{
    return run(json::Json{{"cmd", "hold"}, {"event", event.toStdString()}});
}

bool SocketPeer::answerHeld(const QString& event)
{
    return run(json::Json{{"cmd", "answer"}, {"event", event.toStdString()}});
}

bool SocketPeer::dropEachConnection(int afterEvents)
{
    return run(json::Json{{"cmd", "drop"}, {"afterEvents", afterEvents}});
}

bool SocketPeer::keepConnections()
{
    // The same command as dropEachConnection, with null in place of the count.
    return run(json::Json{{"cmd", "drop"}, {"afterEvents", nullptr}});
}

bool SocketPeer::serveHttp(const std::string& method, const std::string& path, int status,
                           json::Json body, bool held)
{
    json::Json command = json::Json::object();
    command["cmd"] = "http";
    command["method"] = method;
    command["path"] = path;
    command["status"] = status;
    command["body"] = std::move(body);
    // releaseHttp names the answer by method and path alone, so give it the same two texts as
    // here.
    command["held"] = held;
    return run(std::move(command));
}

bool SocketPeer::releaseHttp(const std::string& method, const std::string& path)
{
    json::Json command = json::Json::object();
    command["cmd"] = "release";
    command["method"] = method;
    command["path"] = path;
    return run(std::move(command));
}

std::vector<json::Json> SocketPeer::received(const QString& event) const
{
    std::vector<json::Json> out;
    const std::string name = event.toStdString();
    for (const json::Json& line : m_lines) {
        // The peer must send args with every got line, as the constant lookup expects the key to
        // exist.
        if (line.contains("got") && line["got"] == name)
            out.push_back(line["args"]);
    }
    return out;
}

std::vector<std::string> SocketPeer::receivedEventNames() const
{
    std::vector<std::string> out;
    for (const json::Json& line : m_lines) {
        // Names come in order of arrival, repeats included; a got that is not a string is passed
        // over, since the conversion would throw.
        if (line.contains("got") && line["got"].is_string())
            out.push_back(line["got"].get<std::string>());
    }
    return out;
}

} // namespace ulvo::test
