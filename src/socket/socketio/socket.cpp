#include "socket/socketio/socket.h"

#include "base/heap_release.h"
#include "base/logging.h"
#include "base/task.h"
#include "base/worker_thread.h"
#include "platform/platform.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>

namespace ulvo::socketio {

namespace {

json::Value text(const char* reason)
{
    return json::Value(reason);
}

// A long message as read on a worker thread.
struct ReadAway {
    std::optional<Packet> packet;
    std::string error;
    std::size_t bytes = 0;
};

// Made outside the coroutine that runs it: g++ 12 destroys a capturing lambda made within a
// co_await's expression twice. `frame` is the whole text frame in UTF-8.
std::function<void()> readingAwayJob(std::shared_ptr<ReadAway> out, QByteArray frame,
                                     std::size_t limit)
{
    return [out = std::move(out), frame = std::move(frame), limit]() mutable {
        try {
            // Read where it lies: the frame has room after its text (see readAway).
            const json::ReadableUpTo inPlace(frame.constData(),
                                             frame.constData() + frame.capacity());
            const std::string_view rest =
                std::string_view(frame.constData(), static_cast<std::size_t>(frame.size()))
                    .substr(1);
            out->bytes = rest.size();
            out->packet = decodePacket(rest, &out->error, limit);
        } catch (const std::exception&) {
            out->packet.reset();
            out->error = "the message could not be read";
        }
        // Its text goes here, with the thread that read it, not with the UI thread's next turn.
        frame = QByteArray();
    };
}

QCoro::Task<> readOnWorker(std::function<void()> job, std::function<void()> done)
{
    try {
        co_await runOnWorkerThread(std::move(job));
    } catch (const std::exception& e) {
        qCWarning(lcLive).noquote() << "A long message could not be read:" << e.what();
    }
    done();
}

std::size_t clampLimit(std::int64_t advertised, std::size_t ceiling)
{
    if (advertised <= 0)
        return std::max(ceiling, kMinMessageLimit);
    const auto wanted = static_cast<std::uint64_t>(advertised);
    return static_cast<std::size_t>(
        std::clamp<std::uint64_t>(wanted, kMinMessageLimit, std::max(ceiling, kMinMessageLimit)));
}

} // namespace

std::chrono::milliseconds reconnectDelay(const SocketOptions& options, int attempt, double random)
{
    // Past 2^20 the longest delay has long been reached.
    const double base = static_cast<double>(options.reconnectDelayMin.count()) *
                        std::pow(2.0, std::clamp(attempt, 0, 20));
    const double moved = base * (1.0 + std::clamp(options.reconnectRandomization, 0.0, 1.0) *
                                           (2.0 * std::clamp(random, 0.0, 1.0) - 1.0));
    const double longest = static_cast<double>(options.reconnectDelayMax.count());
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::clamp(moved, 0.0, longest)));
}

Socket::Socket(SocketOptions options)
    : m_options(std::move(options))
    , m_nsp(m_options.nsp.isEmpty() ? std::string("/") : m_options.nsp.toStdString())
{
    // A server may send long messages in a row: what each took goes back when it is read.
    mapLargeBlocksApart();
}

Socket::~Socket()
{
    m_alive.reset();
    closeTransport();
    for (const std::shared_ptr<Request>& request : takeRequests(true))
        request->cancel();
}

void Socket::on(const QString& event, Listener listener)
{
    m_listeners.emplace_back(event, std::move(listener));
}

QUrl Socket::engineUrl() const
{
    QUrl url = m_options.url;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        url.setScheme(QStringLiteral("wss"));
    else
        url.setScheme(QStringLiteral("ws"));
    QString path = m_options.path;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("4"));
    query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}

void Socket::connect()
{
    if (m_state != State::Idle)
        return;
    m_state = State::Connecting;
    openTransport();
}

void Socket::openTransport()
{
    m_open.reset();
    m_ws = new QWebSocket;
    setIncomingLimit(kMinMessageLimit); // until the server's open packet names its own
    m_watchdog = new QTimer;
    m_watchdog->setSingleShot(true);
    m_connectTimer = new QTimer;
    m_connectTimer->setSingleShot(true);
    // The websocket and the timer are the connections' context: closing the transport cuts them.
    QObject::connect(m_ws, &QWebSocket::textMessageReceived, m_ws,
                     [this](const QString& frame) { onText(frame); });
    QObject::connect(m_ws, &QWebSocket::binaryMessageReceived, m_ws,
                     [this](const QByteArray& frame) { onBinary(frame); });
    QObject::connect(m_ws, &QWebSocket::bytesWritten, m_ws,
                     [this](qint64 bytes) { onBytesWritten(bytes); });
    QObject::connect(m_ws, &QWebSocket::disconnected, m_ws, [this] {
        if (m_ws && m_ws->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
            qCWarning(lcLive).noquote() << "Socket message refused: larger than the limit of"
                                        << incomingLimit() << "bytes; the connection is closed";
        onTransportGone();
    });
    QObject::connect(m_ws, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), m_ws,
                     [this](QAbstractSocket::SocketError) {
                         qCWarning(lcLive).noquote()
                             << "Socket connection error:" << m_ws->errorString();
                         onTransportGone();
                     });
    QObject::connect(m_watchdog, &QTimer::timeout, m_watchdog, [this] { onDeadLink(); });
    QObject::connect(m_connectTimer, &QTimer::timeout, m_connectTimer,
                     [this] { onConnectTimeout(); });
    m_connectTimer->start(m_options.connectTimeout);
    // No ignoreSslErrors: a certificate that does not verify ends the connection.
    m_ws->open(engineUrl());
}

void Socket::disconnect()
{
    const State was = m_state;
    if (was == State::Disconnected)
        return;
    m_reconnectTimer.reset();
    if (was == State::Connected) {
        OutgoingPacket bye;
        bye.type = PacketType::Disconnect;
        bye.nsp = m_nsp;
        send(bye);
    }
    m_state = State::Disconnected;
    m_held.clear();
    m_acks.clear();
    const std::vector<std::shared_ptr<Request>> pending = takeRequests(true);
    closeTransport();
    if (was == State::Connected)
        raise(QStringLiteral("disconnect"), {text("io client disconnect")});
    for (const std::shared_ptr<Request>& request : pending)
        request->cancel();
}

void Socket::emitEvent(const QString& event, EmitArgs args, AckCallback ack, SendProgress progress)
{
    if (m_state == State::Disconnected || m_state == State::Reconnecting)
        return;
    if (m_state != State::Connected && m_held.size() >= kMaxHeldEmits) {
        qCWarning(lcLive).noquote()
            << "Socket emit dropped: already" << kMaxHeldEmits << "waiting for the connection";
        return;
    }
    OutgoingPacket packet = eventPacket(event, std::move(args));
    if (ack) {
        packet.id = m_nextAckId++;
        m_acks.emplace(*packet.id, std::move(ack));
    }
    if (m_state == State::Connected)
        send(packet, std::move(progress));
    else
        m_held.push_back({std::move(packet), std::move(progress)});
}

OutgoingPacket Socket::eventPacket(const QString& event, EmitArgs args) const
{
    OutgoingPacket packet;
    packet.type = PacketType::Event;
    packet.nsp = m_nsp;
    packet.data = json::Json::array();
    packet.data.push_back(event.toStdString());
    for (auto& arg : args)
        packet.data.push_back(std::move(arg));
    return packet;
}

std::shared_ptr<Request> Socket::send(const QString& event, EmitArgs args, SendProgress progress)
{
    auto request = std::make_shared<Request>();
    OutgoingPacket packet = eventPacket(event, std::move(args));
    switch (m_state) {
    case State::Disconnected:
        request->dropped();
        break;
    case State::Reconnecting:
        m_awaitingLink.push_back({std::move(packet), std::move(progress), request});
        break;
    case State::Idle:
    case State::Connecting:
        if (m_held.size() >= kMaxHeldEmits) {
            qCWarning(lcLive).noquote()
                << "Socket emit dropped: already" << kMaxHeldEmits << "waiting for the connection";
            request->dropped();
            break;
        }
        sendRequest(std::move(packet), std::move(progress), request);
        break;
    case State::Connected:
        sendRequest(std::move(packet), std::move(progress), request);
        break;
    }
    return request;
}

void Socket::sendRequest(OutgoingPacket packet, SendProgress progress,
                         const std::shared_ptr<Request>& request)
{
    // Those let go of without an answer go now.
    std::erase_if(m_requests, [](const auto& entry) { return entry.second.expired(); });
    packet.id = m_nextAckId++;
    m_requests.emplace(*packet.id, request);
    if (m_state == State::Connected)
        send(packet, std::move(progress));
    else
        m_held.push_back({std::move(packet), std::move(progress)});
}

std::vector<std::shared_ptr<Request>> Socket::takeRequests(bool all)
{
    std::vector<std::shared_ptr<Request>> taken;
    for (auto& [id, weak] : m_requests)
        if (std::shared_ptr<Request> request = weak.lock())
            taken.push_back(std::move(request));
    m_requests.clear();
    if (all) {
        for (AwaitingLink& waiting : m_awaitingLink)
            if (std::shared_ptr<Request> request = waiting.request.lock())
                taken.push_back(std::move(request));
        m_awaitingLink.clear();
    }
    return taken;
}

void Socket::cancelRequests()
{
    for (const std::shared_ptr<Request>& request : takeRequests(true))
        request->cancel();
}

void Socket::setIncomingLimit(std::size_t bytes)
{
    m_decoder.setMaxMessageBytes(bytes);
    // Qt refuses a longer frame or message before buffering it, and closes the connection; it
    // reads no further ahead than one such message, so a flood waits in the network, not here.
    if (m_ws) {
        m_ws->setMaxAllowedIncomingFrameSize(bytes);
        m_ws->setMaxAllowedIncomingMessageSize(bytes);
        m_ws->setReadBufferSize(static_cast<qint64>(bytes + kFrameHeadBytes));
    }
}

void Socket::send(const OutgoingPacket& packet, SendProgress progress)
{
    if (!m_ws)
        return;
    // The attachments refer to the packet's bytes: Qt copies them once, to mask them.
    const EncodedPacket encoded = encodePacketSharingBytes(packet);
    const std::string frame = "4" + encoded.text;
    // The server closes the whole connection on a message over its limit: refuse that one.
    const auto limit = maxPayload();
    bool tooLarge = limit > 0 && static_cast<std::int64_t>(frame.size()) > limit;
    for (const QByteArray& attachment : encoded.attachments)
        tooLarge = tooLarge || (limit > 0 && attachment.size() > limit);
    if (tooLarge) {
        qCWarning(lcLive).noquote()
            << "Socket message not sent: larger than the server's limit of" << limit << "bytes";
        if (packet.id) {
            m_acks.erase(*packet.id);
            const auto it = m_requests.find(*packet.id);
            if (it != m_requests.end()) {
                const std::shared_ptr<Request> request = it->second.lock();
                m_requests.erase(it);
                if (request)
                    request->dropped();
            }
        }
        return;
    }
    // The frames queue behind what the transport still has to write.
    const std::int64_t ahead = m_ws->bytesToWrite();
    std::int64_t payload = m_ws->sendTextMessage(QString::fromStdString(frame));
    for (const QByteArray& attachment : encoded.attachments)
        payload += m_ws->sendBinaryMessage(attachment);
    if (progress) {
        const std::int64_t queued = m_ws->bytesToWrite() - ahead;
        m_followed.push_back(
            {m_written + ahead, queued > 0 ? queued : payload, std::move(progress)});
    }
}

void Socket::onBytesWritten(qint64 bytes)
{
    m_written += bytes;
    // Nothing left to write: whatever was followed is all out.
    const bool drained = m_ws && m_ws->bytesToWrite() == 0;
    std::vector<std::pair<SendProgress, std::pair<std::int64_t, std::int64_t>>> told;
    while (!m_followed.empty()) {
        Followed& f = m_followed.front();
        const std::int64_t sent =
            drained ? f.total : std::clamp<std::int64_t>(m_written - f.start, 0, f.total);
        if (sent > 0)
            told.push_back({f.progress, {sent, f.total}});
        if (sent < f.total)
            break;
        m_followed.pop_front();
    }
    // A callback may disconnect or delete the socket.
    const std::weak_ptr<char> alive = m_alive;
    for (const auto& [progress, share] : told) {
        progress(share.first, share.second);
        if (alive.expired())
            return;
    }
}

void Socket::onText(const QString& frame)
{
    if (frame.isEmpty())
        return;
    // A ping is answered at once, even while a long message is read: the server would
    // otherwise take a slow read for a dead link.
    if (frame.front() == QLatin1Char(static_cast<char>(EngineType::Ping))) {
        if (m_watchdog && m_open)
            m_watchdog->start();
        if (m_ws)
            m_ws->sendTextMessage(QStringLiteral("3"));
        return;
    }
    // A frame past the limit in UTF-16 units already (its UTF-8 is never shorter) is refused
    // before it is converted.
    const auto units = static_cast<std::size_t>(frame.size());
    if (mustWait() && m_readingBytes + m_waitingBytes + units > incomingLimit()) {
        wait(Arrived{Arrived::Kind::Text, {}, {}, 0}, units);
        return;
    }
    // Held once, in UTF-8: its UTF-16 form goes as soon as Qt lets it go.
    QByteArray text = frame.toUtf8();
    if (mustWait()) {
        const auto bytes = static_cast<std::size_t>(text.size());
        wait(Arrived{Arrived::Kind::Text, std::move(text), {}, 0}, bytes);
        return;
    }
    readText(std::move(text));
}

void Socket::onBinary(const QByteArray& frame)
{
    if (mustWait()) {
        wait(Arrived{Arrived::Kind::Binary, {}, frame, 0}, static_cast<std::size_t>(frame.size()));
        return;
    }
    handleDecoded(m_decoder.addBinary(frame));
}

void Socket::onTransportGone()
{
    // After what arrived before it.
    if (mustWait()) {
        wait(Arrived{Arrived::Kind::Closed, {}, {}, 0}, 0);
        return;
    }
    onTransportClosed();
}

void Socket::wait(Arrived arrived, std::size_t bytes)
{
    // Another message's worth at most, with the one being read: a server that sends more
    // meanwhile is flooding.
    if (m_readingBytes + m_waitingBytes + bytes > incomingLimit()) {
        qCWarning(lcLive).noquote()
            << "The server sent more than" << incomingLimit()
            << "bytes while a long message was read; the connection is closed";
        linkLost(m_state == State::Connected ? "disconnect" : "connect_error", "parse error");
        return;
    }
    m_waitingBytes += bytes;
    arrived.waitingBytes = bytes;
    m_waiting.push_back(std::move(arrived));
}

void Socket::handle(Arrived arrived)
{
    switch (arrived.kind) {
    case Arrived::Kind::Text:
        readText(std::move(arrived.text));
        return;
    case Arrived::Kind::Binary:
        handleDecoded(m_decoder.addBinary(arrived.bytes));
        return;
    case Arrived::Kind::Closed:
        onTransportClosed();
        return;
    }
}

void Socket::handleWaiting()
{
    const std::weak_ptr<char> alive = m_alive;
    const std::uint64_t transport = m_transport;
    while (!m_readingAway && !m_waiting.empty()) {
        Arrived next = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_waitingBytes -= next.waitingBytes;
        handle(std::move(next));
        // A listener may have deleted the socket or closed the connection.
        if (alive.expired() || transport != m_transport)
            return;
    }
}

void Socket::readText(QByteArray frame)
{
    const auto type = static_cast<EngineType>(frame.front());
    switch (type) {
    case EngineType::Open:
    case EngineType::Message:
        break;
    case EngineType::Close:
        onTransportClosed();
        return;
    default:
        return; // pong, upgrade and noop mean nothing on a websocket-only client
    }
    if (type == EngineType::Message && m_decoder.pending())
        qCWarning(lcLive).noquote() << "Binary packet dropped, its attachments did not follow";
    const std::string_view rest =
        std::string_view(frame.constData(), static_cast<std::size_t>(frame.size())).substr(1);
    if (type == EngineType::Message) {
        if (rest.size() > kOffThreadMessageBytes)
            readAway(std::move(frame));
        else
            handleDecoded(m_decoder.addText(rest));
        return;
    }
    if (m_open)
        return;
    m_open = parseOpen(rest);
    if (!m_open) {
        qCWarning(lcLive).noquote() << "The server's open packet is not usable";
        linkLost("connect_error", "bad open packet");
        return;
    }
    setIncomingLimit(clampLimit(m_open->maxPayload, m_options.maxMessageBytes));
    m_watchdog->start(static_cast<int>(
        std::min<std::int64_t>(m_open->pingInterval + m_open->pingTimeout, INT_MAX)));
    OutgoingPacket hello;
    hello.type = PacketType::Connect;
    hello.nsp = m_nsp;
    if (m_options.auth.is_object())
        hello.data = m_options.auth;
    send(hello);
}

void Socket::readAway(QByteArray frame)
{
    // A binary packet still waiting for its frames is dropped now, as the next text drops it.
    m_decoder.reset();
    m_readingAway = true;
    m_readingBytes = static_cast<std::size_t>(frame.size());
    // The parser looks a little past the text: room for that, so that it is read where it lies.
    constexpr auto lookAhead = static_cast<qsizetype>(json::kParserLookAhead);
    if (frame.capacity() - frame.size() < lookAhead)
        frame.reserve(frame.size() + lookAhead);
    auto out = std::make_shared<ReadAway>();
    std::function<void()> job = readingAwayJob(out, std::move(frame), m_decoder.maxMessageBytes());
    const std::weak_ptr<char> alive = m_alive;
    const std::uint64_t transport = m_transport;
    std::function<void()> done = [this, alive, transport, out] {
        if (alive.expired())
            return;
        readAwayDone(transport, std::move(out->packet), std::move(out->error), out->bytes);
    };
    fireAndForget(readOnWorker(std::move(job), std::move(done)));
}

void Socket::readAwayDone(std::uint64_t transport, std::optional<Packet> packet, std::string error,
                          std::size_t bytes)
{
    if (transport != m_transport)
        return; // read for a connection that is gone
    m_readingAway = false;
    m_readingBytes = 0;
    // What the long message took is given back once the long ones stop coming.
    releaseFreedHeapSoon();
    const std::weak_ptr<char> alive = m_alive;
    handleDecoded(m_decoder.addDecoded(std::move(packet), std::move(error), bytes));
    if (alive.expired() || transport != m_transport)
        return;
    handleWaiting();
}

void Socket::handleDecoded(PacketDecoder::Result result)
{
    switch (result.status) {
    case PacketDecoder::Status::Pending:
        return;
    case PacketDecoder::Status::Dropped:
        qCWarning(lcLive).noquote()
            << "Socket frame dropped:" << QString::fromStdString(result.error);
        return;
    case PacketDecoder::Status::Violation:
        qCWarning(lcLive).noquote() << "The server broke the protocol (" +
                                           QString::fromStdString(result.error) +
                                           "); the connection is closed";
        linkLost(m_state == State::Connected ? "disconnect" : "connect_error", "parse error");
        return;
    case PacketDecoder::Status::Complete:
        onPacket(std::move(*result.packet));
        return;
    }
}

void Socket::onPacket(Packet packet)
{
    if (packet.nsp != m_nsp)
        return;
    switch (packet.type) {
    case PacketType::Connect: {
        if (m_state != State::Connecting && m_state != State::Reconnecting)
            return;
        m_state = State::Connected;
        m_reconnectAttempts = 0;
        if (m_connectTimer)
            m_connectTimer->stop();
        // Emits made while connecting go out before the "connect" listeners' own.
        while (!m_held.empty() && m_state == State::Connected) {
            HeldEmit held = std::move(m_held.front());
            m_held.pop_front();
            send(held.packet, std::move(held.progress));
        }
        const std::weak_ptr<char> alive = m_alive;
        raise(QStringLiteral("connect"), {});
        if (alive.expired())
            return;
        // Requests made while the connection was down go out after the listeners' own.
        std::deque<AwaitingLink> waiting = std::move(m_awaitingLink);
        m_awaitingLink.clear();
        for (AwaitingLink& next : waiting) {
            const std::shared_ptr<Request> request = next.request.lock();
            if (!request || !request->pending())
                continue;
            if (m_state == State::Reconnecting)
                m_awaitingLink.push_back(std::move(next));
            else if (m_state != State::Connected)
                request->dropped();
            else
                sendRequest(std::move(next.packet), std::move(next.progress), request);
        }
        return;
    }
    case PacketType::ConnectError: {
        if (m_state != State::Connecting && m_state != State::Reconnecting)
            return;
        // The server leaves the connection open after refusing it: close it ourselves.
        finish("connect_error", {packet.data});
        return;
    }
    case PacketType::Disconnect:
        if (m_state == State::Connected)
            linkLost("disconnect", "io server disconnect");
        return;
    case PacketType::Event: {
        if (m_state != State::Connected)
            return;
        auto it = packet.data.begin();
        const json::Value name = *it;
        if (!name.is_string())
            return;
        const std::string_view text = name.text();
        const QString event = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        Args args;
        args.reserve(packet.data.size() - 1);
        for (++it; it != packet.data.end(); ++it)
            args.push_back(*it);
        raise(event, args);
        return;
    }
    case PacketType::Ack: {
        auto it = m_acks.find(*packet.id);
        if (it == m_acks.end()) {
            const auto asked = m_requests.find(*packet.id);
            if (asked == m_requests.end())
                return;
            const std::shared_ptr<Request> request = asked->second.lock();
            m_requests.erase(asked);
            if (!request)
                return;
            std::vector<json::Value> args;
            args.reserve(packet.data.size());
            for (const json::Value& item : packet.data)
                args.push_back(item);
            request->answered(std::move(args));
            return;
        }
        AckCallback callback = std::move(it->second);
        m_acks.erase(it);
        Args args;
        args.reserve(packet.data.size());
        for (const json::Value& item : packet.data)
            args.push_back(item);
        callback(args);
        return;
    }
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck:
        return; // reconstructed before they get here
    }
}

void Socket::onTransportClosed()
{
    if (m_state == State::Connected)
        linkLost("disconnect", "transport close");
    else
        linkLost("connect_error", "transport error");
}

void Socket::onDeadLink()
{
    linkLost(m_state == State::Connected ? "disconnect" : "connect_error", "ping timeout");
}

void Socket::onConnectTimeout()
{
    if (m_state != State::Connecting && m_state != State::Reconnecting)
        return;
    qCWarning(lcLive).noquote() << "Socket: no connection within"
                                << m_options.connectTimeout.count() << "ms";
    linkLost("connect_error", "timeout");
}

void Socket::linkLost(const char* event, const char* reason)
{
    const State was = m_state;
    if (was != State::Connected && was != State::Connecting && was != State::Reconnecting)
        return;
    // A first connection that never came up is not retried: only a link that was up.
    if (!m_options.reconnect || was == State::Connecting) {
        finish(event, {text(reason)});
        return;
    }
    m_state = State::Reconnecting;
    m_held.clear();
    m_acks.clear();
    // What went out on this connection gets no answer; what waits for the next one waits on.
    const std::vector<std::shared_ptr<Request>> sent = takeRequests(false);
    closeTransport();
    scheduleReconnect();
    // Told once, when the link goes; the failed attempts after it are not events.
    if (was == State::Connected)
        raise(QStringLiteral("disconnect"), {text(reason)});
    for (const std::shared_ptr<Request>& request : sent)
        request->dropped();
}

void Socket::scheduleReconnect()
{
    const auto delay = reconnectDelay(m_options, m_reconnectAttempts++,
                                      QRandomGenerator::global()->generateDouble());
    m_reconnectTimer = platform<TimerSource>().singleShot(delay, nullptr, [this] {
        if (m_state == State::Reconnecting && !m_ws)
            openTransport();
    });
}

void Socket::finish(const char* event, const Args& args)
{
    m_state = State::Disconnected;
    m_reconnectTimer.reset();
    m_held.clear();
    m_acks.clear();
    const std::vector<std::shared_ptr<Request>> pending = takeRequests(true);
    closeTransport();
    raise(QString::fromLatin1(event), args);
    for (const std::shared_ptr<Request>& request : pending)
        request->dropped();
}

void Socket::closeTransport()
{
    if (m_watchdog) {
        m_watchdog->stop();
        m_watchdog->disconnect();
        m_watchdog->deleteLater();
        m_watchdog = nullptr;
    }
    if (m_connectTimer) {
        m_connectTimer->stop();
        m_connectTimer->disconnect();
        m_connectTimer->deleteLater();
        m_connectTimer = nullptr;
    }
    if (m_ws) {
        // We may be inside one of its signals: cut it off and let the loop delete it.
        QWebSocket* ws = m_ws;
        m_ws = nullptr;
        ws->disconnect();
        ws->close();
        ws->deleteLater();
    }
    m_decoder.reset();
    m_followed.clear();
    m_written = 0;
    // What was read or waits for this connection goes with it.
    m_readingAway = false;
    m_readingBytes = 0;
    m_waiting.clear();
    m_waitingBytes = 0;
    ++m_transport;
}

void Socket::raise(const QString& event, const Args& args)
{
    // A copy: a listener may add listeners, disconnect, or delete the socket.
    std::vector<Listener> listeners;
    for (const auto& [name, listener] : m_listeners) {
        if (name == event)
            listeners.push_back(listener);
    }
    const std::weak_ptr<char> alive = m_alive;
    for (const Listener& listener : listeners) {
        listener(args);
        if (alive.expired())
            return;
    }
}

} // namespace ulvo::socketio
