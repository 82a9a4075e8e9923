#include "socket/mainsocket.h"

#include "base/build_settings.h"
#include "base/logging.h"
#include "base/task.h"
#include "platform/platform.h"
#include "platform/timer_source.h"
#include "platform/wake_lock.h"
#include "socket/socketio/socket.h"
#include "utils/userDetail/getUserDetail.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ulvo {

namespace {

using socketio::Args;

enum class JoinState { None, Pending, Joined };

struct LiveRoom {
    std::unique_ptr<socketio::Socket> socket;
    // Tells the current socket's callbacks from those of a replaced one.
    std::uint64_t generation = 0;
    // The room is being left: its events and emitters are dead, a second leave finds no room.
    bool leaving = false;
    JoinState join = JoinState::None;
    // The room the socket was opened for (the preview page's), and the one the class was joined
    // under (its record's), which a connection made again joins once more.
    QString roomId;
    QString joinedRoomId;
    std::unique_ptr<TimerSource::Handle> disconnectTimer;
    // The teacher's end-of-class confirmation while its acknowledgement is awaited.
    std::optional<DialogRouteId> endDialog;
    // A join waiting for its answer: the screen that asked, and the time it is given.
    std::uint64_t joinAttempt = 0;
    QPointer<QObject> joinAsker;
    std::unique_ptr<TimerSource::Handle> joinTimer;
    // A join pressed while the connection is being made again: sent once it is back.
    std::function<void()> deferredJoin;
    // The class joined again after the connection came back, while its answer is awaited.
    std::uint64_t rejoinAttempt = 0;
    std::unique_ptr<TimerSource::Handle> rejoinTimer;
    // The teacher's poll while its answer is awaited.
    std::uint64_t pollAttempt = 0;
    bool pollWaiting = false;
    std::function<void(bool)> pollAnswered;
    // Told it was not sent in time, the sender still learns of an answer that comes later.
    std::function<void(bool)> pollLate;
    std::unique_ptr<TimerSource::Handle> pollTimer;
    // The latest upload while it goes out and awaits its answer, its share sent, and who
    // learns how it went.
    std::uint64_t uploadAttempt = 0;
    std::optional<int> uploadShare;
    std::unique_ptr<TimerSource::Handle> uploadTimer;
    std::function<void(const QString&)> uploadDone;
    // When the latest question from the server arrived: its card counts from then.
    std::weak_ptr<const PollDataModel> question;
    std::chrono::milliseconds questionArrival{0};
};

// Never destroyed: a socket must not be torn down after the application object at exit.
LiveRoom& room()
{
    static auto* live = new LiveRoom;
    return *live;
}

// How long an answer the user waits for (a join, a poll) may take: the connection's own time-out.
std::chrono::milliseconds answerWait()
{
    const std::chrono::milliseconds configured = BuildSettings::current().socketConnectTimeout;
    return configured.count() > 0 ? configured : std::chrono::milliseconds(20000);
}

void setJoinState(JoinState state)
{
    LiveRoom& r = room();
    const bool waited = r.join == JoinState::Pending;
    r.join = state;
    if (state != JoinState::Pending) {
        r.joinTimer.reset();
        r.joinAsker.clear();
        r.deferredJoin = nullptr;
    }
    if (waited != (state == JoinState::Pending))
        emit LiveClassNotices::instance().joinWaitChanged();
}

// The poll waits no more; whoever sent it learns how it went, once (and, if it was not
// answered, again should the answer come after all).
void settlePoll(bool answered)
{
    LiveRoom& r = room();
    if (!r.pollWaiting)
        return;
    r.pollWaiting = false;
    r.pollTimer.reset();
    std::function<void(bool)> tell = std::move(r.pollAnswered);
    r.pollAnswered = nullptr;
    r.pollLate = answered ? nullptr : tell;
    if (tell)
        tell(answered);
}

void setUploadShare(std::optional<int> share)
{
    LiveRoom& r = room();
    if (!share)
        r.uploadTimer.reset();
    if (r.uploadShare == share)
        return;
    r.uploadShare = share;
    emit LiveClassNotices::instance().uploadShareChanged();
}

// The latest upload waits no more: its share goes, and its sender learns why (empty: shared).
void settleUpload(const QString& failure)
{
    LiveRoom& r = room();
    setUploadShare(std::nullopt);
    std::function<void(const QString&)> tell = std::move(r.uploadDone);
    r.uploadDone = nullptr;
    if (tell)
        tell(failure);
}

// The upload is given up on once the connection's time-out passes without news of it.
void armUploadWait(std::uint64_t attempt)
{
    room().uploadTimer = platform<TimerSource>().singleShot(answerWait(), nullptr, [attempt] {
        if (room().uploadAttempt != attempt)
            return;
        qCWarning(lcLive).noquote() << "The upload got no answer in time";
        settleUpload(kUploadNotShared);
    });
}

// Nothing more will answer the room's waits (it is left, dropped or replaced).
void abandonWaits()
{
    if (room().join == JoinState::Pending)
        setJoinState(JoinState::None);
    room().rejoinTimer.reset();
    settlePoll(false);
    if (room().uploadShare)
        settleUpload(kUploadNotShared);
}

bool isLive(std::uint64_t generation)
{
    const LiveRoom& r = room();
    return r.socket && r.generation == generation && !r.leaving;
}

socketio::Socket* liveSocket()
{
    LiveRoom& r = room();
    return r.socket && !r.leaving ? r.socket.get() : nullptr;
}

const json::Value& firstArg(const Args& args)
{
    static const json::Value none;
    return args.empty() ? none : args.front();
}

json::Json emptyText()
{
    return json::Json(std::string());
}

template <typename T> std::vector<std::shared_ptr<const T>> shared(std::vector<T> items)
{
    std::vector<std::shared_ptr<const T>> out;
    out.reserve(items.size());
    for (T& item : items)
        out.push_back(std::make_shared<const T>(std::move(item)));
    return out;
}

bool isTrue(const json::Value& object, const char* key)
{
    return object.is_object() && object.contains(key) && object[key].is_boolean() &&
           object[key].get<bool>();
}

// A handler that runs only for the live socket; what it cannot read is dropped with a console
// line (never the payload: it may hold personal data).
using PayloadHandler = std::function<void(const json::Value&)>;

void runGuarded(const char* what, const PayloadHandler& handler, const json::Value& payload)
{
    try {
        handler(payload);
    } catch (const std::exception& e) {
        qCWarning(lcLive).noquote() << what << "dropped:" << e.what();
    }
}

void listenTo(socketio::Socket& socket, const char* event, std::uint64_t generation,
              PayloadHandler handler)
{
    socket.on(QString::fromLatin1(event), [event, generation, handler](const Args& args) {
        if (isLive(generation))
            runGuarded(event, handler, firstArg(args));
    });
}

socketio::AckCallback ackFor(const char* what, PayloadHandler handler)
{
    const std::uint64_t generation = room().generation;
    return [what, generation, handler](const Args& args) {
        if (isLive(generation))
            runGuarded(what, handler, firstArg(args));
    };
}

QUrl socketAddress()
{
    const QUrl api(BuildSettings::current().apiBaseUrl);
    QUrl url;
    url.setScheme(api.scheme());
    url.setHost(api.host());
    url.setPort(api.port());
    return url;
}

// The end request no longer gets its acknowledgement: the spinner stops, and when the room is
// left its dialog goes too, rather than waiting under the home page.
void abandonEnd(const std::shared_ptr<AppStore>& store, bool closeDialog)
{
    LiveRoom& r = room();
    if (!r.endDialog)
        return;
    const DialogRouteId dialog = *r.endDialog;
    r.endDialog.reset();
    store->dispatch(chat::UpdateIsClassEnded{false});
    if (closeDialog)
        emit LiveClassNotices::instance().endDialogDone(dialog);
}

void resetLiveClass(const std::shared_ptr<AppStore>& store, bool withNavigation)
{
    store->dispatch(setPeerInitialData<AppState>());
    store->dispatch(setChatInitialData<AppState>());
    store->dispatch(setTpStreamInitialData());
    store->dispatch(setRecordingTpStreamInitialData());
    store->dispatch(setSoloTpStreamInitialData());
    if (withNavigation)
        store->dispatch(setNavbardefaultbutton());
}

json::Json joinArgument(const std::shared_ptr<AppStore>& store, const QString& roomId)
{
    const LoginResponseModelResult profile =
        getUserDataFromStore(store->state().userDataAppState.userData);
    json::Json peerDetails = profile.toJson();
    // The server has the token from the handshake; the other participants must not get it.
    peerDetails["token"] = "";
    json::Json arg = json::Json::object();
    arg["roomId"] = json::str(roomId);
    arg["peerDetails"] = std::move(peerDetails);
    return arg;
}

void tellConnectionChanged()
{
    emit LiveClassNotices::instance().connectionChanged();
}

// Back in the class after the connection came back: the server has this user among the peers
// again; the class screen stays as it is.
void rejoinClass(const std::shared_ptr<AppStore>& store, const QString& roomId)
{
    socketio::Socket* socket = liveSocket();
    if (!socket)
        return;
    LiveRoom& r = room();
    const std::uint64_t attempt = ++r.rejoinAttempt;
    // No answer in time: the class screen would reach nobody, so the class is left.
    r.rejoinTimer = platform<TimerSource>().singleShot(answerWait(), nullptr, [store, attempt] {
        LiveRoom& live = room();
        if (live.rejoinAttempt != attempt || !live.rejoinTimer)
            return;
        qCWarning(lcLive).noquote() << "Joining the class again got no answer in time";
        // Kept apart: resetting the timer may free this callback and what it holds.
        const std::shared_ptr<AppStore> held = store;
        live.rejoinTimer.reset();
        kickOutResponseHandler(held, LeaveReason::ClassEnded, kJoinNotAnswered);
    });
    socket->emitEvent(QStringLiteral("join_room"), {joinArgument(store, roomId)},
                      ackFor("Join acknowledgement", [store, attempt](const json::Value& ack) {
                          LiveRoom& live = room();
                          // Given up on already, or the connection dropped meanwhile.
                          if (live.rejoinAttempt != attempt || !live.rejoinTimer) {
                              qCInfo(lcLive).noquote() << "A join answered after its wait: dropped";
                              return;
                          }
                          live.rejoinTimer.reset();
                          tellConnectionChanged();
                          json::requireObject(ack, "join acknowledgement");
                          if (!json::reqFlag(ack, "success")) {
                              // Refused while the user was away (the class ended meanwhile):
                              // the class screen would stay dead, so the class is left as its
                              // end leaves it, with the server's word.
                              qCInfo(lcLive).noquote() << "Joining the class again was refused";
                              kickOutResponseHandler(store, LeaveReason::ClassEnded,
                                                     json::optText(ack, "errMsg"));
                              return;
                          }
                          if (!ack.contains("selfDetails") || ack["selfDetails"].is_null())
                              return;
                          auto self = std::make_shared<const PeersDataModel>(
                              PeersDataModel::fromJson(ack["selfDetails"]));
                          const PeerRoster& listed = store->state().peersWidgetAppState.allPeers;
                          if (listed.containsId(self->id))
                              return;
                          const PeerRoster all = listed.appended(self);
                          store->dispatch(peers::UpdateAllPeers{all});
                          store->dispatch(peers::UpdateFilteredPeers{all});
                      }));
}

void disconnectLeftRoom(std::uint64_t generation)
{
    LiveRoom& r = room();
    if (!r.socket || r.generation != generation)
        return;
    r.disconnectTimer.reset();
    r.socket->disconnect();
}

std::optional<std::int64_t> wholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("\\A-?[0-9]+\\z"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

// The acknowledgement of "leave_room" decides only whether a student is offered the rating.
QCoro::Task<> offerRating(json::Value ack)
{
    try {
        json::requireObject(ack, "leave acknowledgement");
        const auto feedBack = json::reqRecord<json::Value>(ack, "feedBackStatus",
                                                           [](const json::Value& j) { return j; });
        const bool success = json::reqFlag(feedBack, "success");
        const bool given = json::reqFlag(feedBack, "isFeedback");
        const LoginResponseModelResult profile = co_await getUserData();
        // Nobody signed in (a sign-out came first) is not a student to ask.
        if (!success || given || profile.id.isEmpty() || profile.user_type != 0)
            co_return;
        const auto topicId = wholeNumber(json::reqText(feedBack, "feedBackTopicId"));
        if (!topicId) {
            qCWarning(lcLive).noquote() << "No rating offered: the topic id is not a whole number";
            co_return;
        }
        emit LiveClassNotices::instance().ratingOffered(*topicId);
    } catch (const std::exception& e) {
        qCWarning(lcLive).noquote() << "Error in acknowledgment response:" << e.what();
    }
}

void onLeaveAcknowledged(std::uint64_t generation, const json::Value& ack)
{
    if (!room().socket || room().generation != generation)
        return;
    disconnectLeftRoom(generation);
    fireAndForget(offerRating(ack));
}

void setupEventListeners(const std::shared_ptr<AppStore>& store, const QString& roomId)
{
    LiveRoom& r = room();
    socketio::Socket& s = *r.socket;
    const std::uint64_t gen = r.generation;
    s.on(QStringLiteral("connect"),
         [](const Args&) { qCInfo(lcLive).noquote() << "Connected to socket"; });
    s.on(QStringLiteral("disconnect"),
         [](const Args&) { qCInfo(lcLive).noquote() << "Disconnected from socket"; });
    listenTo(s, "connect", gen, [store, roomId](const json::Value&) {
        socketConnectionHandler(store, roomId);
        // A connection made again: back into the class the user was in, or into the one the
        // user asked for while it was down.
        if (room().join == JoinState::Joined)
            rejoinClass(store, room().joinedRoomId);
        else if (room().join == JoinState::Pending && room().deferredJoin)
            std::exchange(room().deferredJoin, nullptr)();
        tellConnectionChanged();
    });
    listenTo(s, "new_peer_joined", gen,
             [store](const json::Value& p) { socketNewPeerJoinedHandler(store, p); });
    listenTo(s, "peer_leave", gen,
             [store](const json::Value& p) { peerLeavedResponseHandler(store, p); });
    listenTo(s, "chat_msg_from_server", gen,
             [store](const json::Value& p) { chatMsgResponseHandler(store, p); });
    listenTo(s, "upload_file_from_server", gen,
             [store](const json::Value& p) { uploadFileResponseHandler(store, p); });
    listenTo(s, "question_msg_sent_from_server", gen,
             [store](const json::Value& p) { questionMsgResponseHandler(store, p); });
    listenTo(s, "question_sent_from_server", gen,
             [store](const json::Value& p) { questionResponseHandler(store, p); });
    listenTo(s, "leaderboard_from_server", gen,
             [store](const json::Value& p) { leaderBoardResponseHandler(store, p); });
    listenTo(s, "leaderboard_average_answer_from_server", gen,
             [store](const json::Value& p) { leaderBoardAnswerResponseHandler(store, p); });
    listenTo(s, "poll_time_increase_from_server", gen,
             [store](const json::Value& p) { pollTimeIncreaseResponseHandler(store, p); });
    listenTo(s, "kick_out_from_class_from_server", gen,
             [store](const json::Value&) { kickOutResponseHandler(store, LeaveReason::Removed); });
    listenTo(s, "END_MEET_FROM_SERVER", gen, [store](const json::Value&) {
        kickOutResponseHandler(store, LeaveReason::ClassEnded);
    });
    listenTo(s, "tpstream_streaming_status_from_server", gen,
             [store](const json::Value& p) { tpStreamLivestreamStatus(store, p); });
    // A dropped connection never acknowledges a pending end of the class, nor a pending join
    // (which may be asked again once the connection is back).
    listenTo(s, "disconnect", gen, [store](const json::Value&) {
        abandonEnd(store, false);
        abandonWaits();
        tellConnectionChanged();
    });
    // A reconnection the server refused: the connection stays down.
    listenTo(s, "connect_error", gen, [](const json::Value&) { tellConnectionChanged(); });
}

void disconnectPreviousSocket()
{
    LiveRoom& r = room();
    r.disconnectTimer.reset();
    if (r.socket) {
        r.socket->disconnect();
        // Deleted on the next turn of the loop, in case this runs inside one of its callbacks.
        std::shared_ptr<socketio::Socket> old(std::move(r.socket));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [old] {}, Qt::QueuedConnection);
    }
    r.socket.reset();
    r.leaving = false;
    abandonWaits();
    r.join = JoinState::None;
    r.roomId.clear();
    r.joinedRoomId.clear();
    r.endDialog.reset();
}

} // namespace

bool liveConnectionLost()
{
    const LiveRoom& r = room();
    if (!r.socket || r.leaving)
        return false;
    const auto state = r.socket->state();
    // Connected again but not yet back in the class: nothing reaches it so far.
    return state == socketio::Socket::State::Reconnecting ||
           state == socketio::Socket::State::Disconnected || r.rejoinTimer != nullptr;
}

std::optional<std::chrono::milliseconds> questionArrivedAt(const PollDataPtr& question)
{
    const LiveRoom& r = room();
    if (!question || r.question.lock() != question)
        return std::nullopt;
    return r.questionArrival;
}

std::optional<int> liveUploadShare()
{
    return room().uploadShare;
}

bool liveJoinPending()
{
    const LiveRoom& r = room();
    return r.socket && !r.leaving && r.join == JoinState::Pending;
}

bool liveClassJoined()
{
    const LiveRoom& r = room();
    return r.socket && !r.leaving && r.join == JoinState::Joined;
}

LiveClassNotices& LiveClassNotices::instance()
{
    // Never destroyed, like the room it tells about.
    static auto* notices = new LiveClassNotices;
    return *notices;
}

void initializeSocketConnections(const std::shared_ptr<AppStore>& store, const QString& roomId,
                                 const QString& token)
{
    disconnectPreviousSocket();
    if (token.isEmpty())
        return;
    LiveRoom& r = room();
    ++r.generation;
    socketio::SocketOptions options;
    options.url = socketAddress();
    options.auth = json::Json::object();
    options.auth["secret_token"] = json::str(token);
    const BuildSettings& settings = BuildSettings::current();
    options.connectTimeout = settings.socketConnectTimeout;
    options.maxMessageBytes = settings.socketMessageLimit;
    // A class outlives a restart of its server or a short loss of the network.
    options.reconnect = true;
    r.roomId = roomId;
    r.socket = std::make_unique<socketio::Socket>(std::move(options));
    setupEventListeners(store, roomId);
    r.socket->connect();
}

void socketConnectionHandler(const std::shared_ptr<AppStore>& store, const QString& roomId)
{
    socketio::Socket* socket = liveSocket();
    if (!socket)
        return;
    json::Json arg = json::Json::object();
    arg["roomId"] = json::str(roomId);
    socket->emitEvent(QStringLiteral("join_room_preview"), {std::move(arg)},
                      ackFor("Preview acknowledgement", [store](const json::Value& ack) {
                          if (!isTrue(ack, "success"))
                              return;
                          auto peers =
                              json::reqList<PeersDataModel>(ack, "peers", PeersDataModel::fromJson);
                          store->dispatch(peers::UpdateAllPeers{shared(std::move(peers))});
                      }));
}

void socketNewPeerJoinedHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    json::requireObject(payload, "new_peer_joined");
    PeersDataModel peer =
        json::reqRecord<PeersDataModel>(payload, "peer", PeersDataModel::fromJson);
    store->dispatch(
        addJoinedPeer<AppState>(std::make_shared<const PeersDataModel>(std::move(peer))));
}

void peerLeavedResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    json::requireObject(payload, "peer_leave");
    const PeersDataModel gone =
        json::reqRecord<PeersDataModel>(payload, "peerLeaved", PeersDataModel::fromJson);
    store->dispatch(removeLeftPeer<AppState>(gone.id));
}

void chatMsgResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    store->dispatch(addServerChatMessage<AppState>(payload));
}

void uploadFileResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    json::requireObject(payload, "upload_file_from_server");
    if (json::reqFlag(payload, "success"))
        store->dispatch(addFileToPreviewData(payload.value("data", json::Value())));
}

void questionMsgResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    store->dispatch(addServerQuestionMessage<AppState>(payload));
}

void questionResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    json::requireObject(payload, "question_sent_from_server");
    PollDataModel poll = json::reqRecord<PollDataModel>(payload, "data", PollDataModel::fromJson);
    auto question = std::make_shared<const PollDataModel>(std::move(poll));
    LiveRoom& r = room();
    r.question = question;
    r.questionArrival = platform<TimerSource>().now();
    store->dispatch(chat::UpdateQuestionFromServer{std::move(question)});
}

void leaderBoardResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    json::requireObject(payload, "leaderboard_from_server");
    auto rows = json::reqList<LeaderboardModel>(payload, "leaderBoard", LeaderboardModel::fromJson,
                                                LeaderboardModel::kMaxRows);
    store->dispatch(chat::UpdateLeaderBoard{shared(std::move(rows))});
}

void leaderBoardAnswerResponseHandler(const std::shared_ptr<AppStore>& store,
                                      const json::Value& payload)
{
    std::vector<LeaderBoardAnswerModel> shares;
    if (payload.is_object() && payload.contains("averagePeersOption") &&
        payload["averagePeersOption"].is_array()) {
        json::forFirstItems(payload["averagePeersOption"], "averagePeersOption",
                            LeaderBoardAnswerModel::kMaxShares, [&shares](const json::Value& item) {
                                if (item.is_object())
                                    shares.push_back(LeaderBoardAnswerModel::fromJson(item));
                            });
    }
    store->dispatch(chat::UpdateLeaderboardMessages{shared(std::move(shares))});
}

void pollTimeIncreaseResponseHandler(const std::shared_ptr<AppStore>& store,
                                     const json::Value& payload)
{
    store->dispatch(chat::UpdateIncreasePollTimeModel{
        std::make_shared<const IncreasePollTimeModel>(IncreasePollTimeModel::fromJson(payload))});
}

void tpStreamLivestreamStatus(const std::shared_ptr<AppStore>& store, const json::Value& payload)
{
    json::requireObject(payload, "tpstream_streaming_status_from_server");
    const bool missing = !payload.contains("msg") || payload["msg"].is_null();
    const QString msg = missing ? QStringLiteral("Unknown Status") : json::reqText(payload, "msg");
    store->dispatch(getStatus(msg));
}

void kickOutResponseHandler(const std::shared_ptr<AppStore>& store, LeaveReason reason,
                            const QString& notice)
{
    store->dispatch(chat::UpdateIsClassEnded{false});
    leaveRoomHandler(store, reason, notice);
}

namespace {

// The student is in the room on the server once it has taken a join, answered or not: a join
// given up on leaves it as a leave does, and the preview goes on following the room.
void leaveUnansweredJoin(const std::shared_ptr<AppStore>& store)
{
    socketio::Socket* socket = liveSocket();
    if (!socket || !socket->connected())
        return;
    socket->emitEvent(QStringLiteral("leave_room"), {emptyText()});
    socketConnectionHandler(store, room().roomId);
}

void emitJoin(const std::shared_ptr<AppStore>& store, const QString& classRoom,
              QPointer<QObject> context, std::uint64_t attempt)
{
    socketio::Socket* socket = liveSocket();
    if (!socket)
        return;
    socket->emitEvent(
        QStringLiteral("join_room"), {joinArgument(store, classRoom)},
        ackFor("Join acknowledgement", [store, ctx = context, attempt](const json::Value& ack) {
            LiveRoom& live = room();
            // Given up on already: the user was told and may have asked again.
            if (live.joinAttempt != attempt || live.join != JoinState::Pending) {
                qCInfo(lcLive).noquote() << "A join answered after its wait: dropped";
                return;
            }
            setJoinState(JoinState::None);
            json::requireObject(ack, "join acknowledgement");
            if (json::reqFlag(ack, "success")) {
                setJoinState(JoinState::Joined);
                store->dispatch(joinRoomResponseData(ctx, ack));
            } else {
                emit LiveClassNotices::instance().joinRefused(ctx.data(),
                                                              json::reqText(ack, "errMsg"));
            }
        }));
}

// No answer in time: the user is told, and "Join class" asks again.
void armJoinWait(const std::shared_ptr<AppStore>& store, std::uint64_t attempt)
{
    room().joinTimer = platform<TimerSource>().singleShot(answerWait(), nullptr, [store, attempt] {
        LiveRoom& live = room();
        if (live.joinAttempt != attempt || live.join != JoinState::Pending)
            return;
        qCWarning(lcLive).noquote() << "The join got no answer in time";
        const QPointer<QObject> asker = live.joinAsker;
        const bool sent = !live.deferredJoin;
        // Kept apart: resetting the timer frees this callback and what it holds.
        const std::shared_ptr<AppStore> held = store;
        setJoinState(JoinState::None);
        if (sent)
            leaveUnansweredJoin(held);
        emit LiveClassNotices::instance().joinRefused(asker.data(), kJoinNotAnswered);
    });
}

void deferJoin(const std::shared_ptr<AppStore>& store, const QString& classRoom,
               QPointer<QObject> context, std::uint64_t attempt)
{
    room().deferredJoin = [store, classRoom, context, attempt] {
        emitJoin(store, classRoom, context, attempt);
    };
}

} // namespace

QCoro::Task<> joinRoomHandler(std::shared_ptr<AppStore> store, JoinTarget target,
                              QPointer<QObject> context)
{
    LiveRoom& r = room();
    // No record of its own yet (or it failed), or the connection is another class's: the page
    // still shows the class before it, and the press sends nothing.
    if (target.isEmpty() || target.connectionRoom != r.roomId)
        co_return;
    // The preview of a room that was left (its page lay under the class screen) or whose
    // connection ended for good: a new connection, which holds the join until it is up.
    const bool ended =
        r.socket && (r.leaving || r.socket->state() == socketio::Socket::State::Disconnected);
    if (ended) {
        initializeSocketConnections(
            store, target.connectionRoom,
            getUserDataFromStore(store->state().userDataAppState.userData).token);
    }
    socketio::Socket* socket = liveSocket();
    // One join per connection: a second press while waiting, or after joining, sends nothing.
    if (!socket || r.join != JoinState::None)
        co_return;
    r.joinedRoomId = target.classRoom;
    const std::uint64_t attempt = ++r.joinAttempt;
    r.joinAsker = context;
    armJoinWait(store, attempt);
    setJoinState(JoinState::Pending);
    // While the connection is being made again the join would be dropped: it waits, within
    // the same time, for the connection to come back.
    if (socket->state() == socketio::Socket::State::Reconnecting) {
        deferJoin(store, target.classRoom, context, attempt);
        co_return;
    }
    emitJoin(store, target.classRoom, context, attempt);
}

Thunk<AppState> navigateToRoom(QPointer<QObject> context, JoinTarget target)
{
    return [guard = std::move(context), target](std::shared_ptr<AppStore> store) {
        fireAndForget(joinRoomHandler(std::move(store), target, guard));
    };
}

Thunk<AppState> joinRoomResponseData(QPointer<QObject> context, json::Value ack)
{
    return [ctx = std::move(context), ack = std::move(ack)](std::shared_ptr<AppStore> store) {
        if (ack.is_object() && ack.contains("selfDetails") && !ack["selfDetails"].is_null()) {
            PeerPtr self;
            try {
                self = std::make_shared<const PeersDataModel>(
                    PeersDataModel::fromJson(ack["selfDetails"]));
            } catch (const json::ReadError& e) {
                qCWarning(lcLive).noquote() << "Join acknowledgement dropped:" << e.what();
                return;
            }
            const PeerRoster all = store->state().peersWidgetAppState.allPeers.appended(self);
            store->dispatch(peers::UpdateAllPeers{all});
            store->dispatch(peers::UpdateFilteredPeers{all});
        }
        if (ack.is_object() && ack.contains("leaderBoardData") &&
            ack["leaderBoardData"].is_array() && !ack["leaderBoardData"].empty()) {
            std::vector<LeaderBoardAnswerPtr> shares;
            json::forFirstItems(
                ack["leaderBoardData"], "leaderBoardData", LeaderBoardAnswerModel::kMaxShares,
                [&shares](const json::Value& item) {
                    try {
                        shares.push_back(std::make_shared<const LeaderBoardAnswerModel>(
                            LeaderBoardAnswerModel::fromJson(item)));
                    } catch (const json::ReadError& e) {
                        qCWarning(lcLive).noquote() << "Poll average skipped:" << e.what();
                    }
                });
            store->dispatch(chat::UpdateLeaderboardMessages{std::move(shares)});
        }
        // Only above the preview that asked: once it is gone the user has moved elsewhere.
        if (!ctx) {
            qCInfo(lcLive).noquote() << "Joined after the preview closed: no class screen shown";
            return;
        }
        // The class plays until it is left: no screen saver over it.
        platform<WakeLock>().setEnabled(true);
        emit LiveClassNotices::instance().joined(ctx.data());
    };
}

void sendChatMessage(const QString& msg)
{
    if (socketio::Socket* socket = liveSocket()) {
        json::Json arg = json::Json::object();
        arg["msg"] = json::str(msg);
        socket->emitEvent(QStringLiteral("chat_msg_to_server"), {std::move(arg)});
    }
}

void sendQuestionMsg(const QString& questionMsg)
{
    if (socketio::Socket* socket = liveSocket()) {
        json::Json arg = json::Json::object();
        arg["questionMsg"] = json::str(questionMsg);
        socket->emitEvent(QStringLiteral("question_msg_sent_to_server"), {std::move(arg)});
    }
}

void sendQuestionHandler(const std::shared_ptr<AppStore>& store, const PollDataModel& poll,
                         std::function<void(bool answered)> answered)
{
    socketio::Socket* socket = liveSocket();
    // Sent while the connection is down, it would go nowhere and never be answered.
    if (!socket || socket->state() == socketio::Socket::State::Reconnecting ||
        socket->state() == socketio::Socket::State::Disconnected) {
        if (answered)
            answered(false);
        return;
    }
    LiveRoom& r = room();
    settlePoll(false);
    r.pollLate = nullptr;
    const std::uint64_t attempt = ++r.pollAttempt;
    r.pollWaiting = true;
    r.pollAnswered = std::move(answered);
    r.pollTimer = platform<TimerSource>().singleShot(answerWait(), nullptr, [attempt] {
        if (room().pollAttempt != attempt)
            return;
        qCWarning(lcLive).noquote() << "The poll got no answer in time";
        settlePoll(false);
    });
    socket->emitEvent(QStringLiteral("question_sent_to_server"), {poll.toJson()},
                      ackFor("Poll acknowledgement", [store, attempt](const json::Value& ack) {
                          LiveRoom& live = room();
                          // A newer poll went out since: that one is the teacher's.
                          if (live.pollAttempt != attempt) {
                              qCInfo(lcLive).noquote() << "An earlier poll answered: dropped";
                              return;
                          }
                          std::optional<PollDataModel> kept;
                          try {
                              kept = PollDataModel::fromJson(ack);
                          } catch (const std::exception&) {
                              settlePoll(false);
                              throw;
                          }
                          // Answered after its wait, the poll runs on the server all the same:
                          // the teacher's screen runs it too.
                          const bool late = !live.pollWaiting;
                          const std::int64_t time = kept->time;
                          store->dispatch(chat::UpdatePollData{
                              std::make_shared<const PollDataModel>(std::move(*kept))});
                          store->dispatch(setTimerValue(time));
                          if (!late) {
                              settlePoll(true);
                              return;
                          }
                          qCInfo(lcLive).noquote() << "A poll answered after its wait: running";
                          if (std::function<void(bool)> tell = std::exchange(live.pollLate, {}))
                              tell(true);
                      }));
}

void sendAnswerHandler(const json::Json& answer)
{
    if (socketio::Socket* socket = liveSocket())
        socket->emitEvent(QStringLiteral("answer_sent_to_server"), {answer});
}

void sendPollTimeIncreaseToServer(const QString& questionId)
{
    if (socketio::Socket* socket = liveSocket()) {
        json::Json arg = json::Json::object();
        arg["questionId"] = json::str(questionId);
        arg["timeIncreaseBy"] = 10; // what increase() adds locally
        socket->emitEvent(QStringLiteral("poll_time_increase_to_server"), {std::move(arg)});
    }
}

void kickOutFromClass(const QString& peerSocketId, const QString& peerId)
{
    if (socketio::Socket* socket = liveSocket()) {
        json::Json arg = json::Json::object();
        arg["peerSocketId"] = json::str(peerSocketId);
        arg["peerId"] = json::str(peerId);
        socket->emitEvent(QStringLiteral("kick_out_from_class_to_server"), {std::move(arg)});
    }
}

bool sendFileHandler(const std::shared_ptr<AppStore>& store, json::Json upload,
                     std::function<void(const QString& failure)> done)
{
    socketio::Socket* socket = liveSocket();
    // Sent while the connection is down it would go nowhere, and never be answered.
    if (!socket || liveConnectionLost())
        return false;
    // Moved, not copied: the upload carries the files' bytes.
    socketio::EmitArgs args;
    args.push_back(std::move(upload));
    LiveRoom& r = room();
    // An earlier upload still waiting is not followed further: its files are listed if they
    // come.
    const std::uint64_t attempt = ++r.uploadAttempt;
    r.uploadDone = std::move(done);
    setUploadShare(0);
    armUploadWait(attempt);
    socket->emitEvent(
        QStringLiteral("upload_file_to_server"), std::move(args),
        ackFor("Upload acknowledgement",
               [store, attempt](const json::Value& ack) {
                   const bool latest = room().uploadAttempt == attempt;
                   try {
                       json::requireObject(ack, "upload acknowledgement");
                       if (json::reqFlag(ack, "success")) {
                           store->dispatch(addFileToPreviewData(ack.value("data", json::Value())));
                           if (latest)
                               settleUpload(QString());
                           return;
                       }
                       const QString word = json::optText(ack, "errMsg").trimmed();
                       if (latest)
                           settleUpload(word.isEmpty() ? kUploadNotShared : word);
                   } catch (const std::exception&) {
                       if (latest)
                           settleUpload(kUploadNotShared);
                       throw;
                   }
               }),
        [attempt](std::int64_t sent, std::int64_t total) {
            LiveRoom& r = room();
            if (r.uploadAttempt != attempt || !r.uploadShare)
                return;
            setUploadShare(
                total > 0 ? static_cast<int>(std::clamp<std::int64_t>(sent * 100 / total, 0, 100))
                          : 100);
            armUploadWait(attempt);
        });
    return true;
}

std::int64_t liveMessageLimit()
{
    const socketio::Socket* socket = liveSocket();
    return socket ? socket->maxPayload() : 0;
}

void endMeetHandler(const std::shared_ptr<AppStore>& store, DialogRouteId dialog)
{
    socketio::Socket* socket = liveSocket();
    // Without a connection no acknowledgement can come: no spinner that would never stop.
    if (!socket || !socket->connected()) {
        qCInfo(lcLive).noquote() << "Socket not connected. The class cannot be ended.";
        return;
    }
    LiveRoom& r = room();
    store->dispatch(chat::UpdateIsClassEnded{true});
    r.endDialog = dialog;
    const std::uint64_t gen = r.generation;
    socket->emitEvent(QStringLiteral("END_MEET_TO_SERVER"), {emptyText()},
                      [store, dialog, gen](const Args&) {
                          LiveRoom& live = room();
                          if (!live.socket || live.generation != gen)
                              return;
                          if (live.endDialog == dialog)
                              live.endDialog.reset();
                          store->dispatch(chat::UpdateIsClassEnded{false});
                          // Only its own dialog: whatever else is on top stays.
                          emit LiveClassNotices::instance().endDialogDone(dialog);
                      });
}

bool leaveRoomHandler(const std::shared_ptr<AppStore>& store, LeaveReason reason,
                      const QString& notice)
{
    LiveRoom& r = room();
    const bool ownMove = reason != LeaveReason::CallerMoves;
    platform<WakeLock>().setEnabled(false);
    if (r.socket && !r.leaving && r.socket->connected()) {
        r.leaving = true;
        const std::uint64_t gen = r.generation;
        try {
            r.socket->emitEvent(
                QStringLiteral("leave_room"), {emptyText()},
                [gen](const Args& args) { onLeaveAcknowledged(gen, firstArg(args)); });
        } catch (const std::exception& e) {
            qCWarning(lcLive).noquote() << "Error while emitting leave room event:" << e.what();
        }
        abandonEnd(store, true);
        abandonWaits();
        // At once: the next class must not show this one's chat, polls and peers.
        resetLiveClass(store, ownMove);
        r.disconnectTimer = platform<TimerSource>().singleShot(kLeaveAckWait, nullptr,
                                                               [gen] { disconnectLeftRoom(gen); });
        emit LiveClassNotices::instance().roomLeft(reason, notice);
        return true;
    }
    if (r.socket && !r.leaving) {
        // Only when a class was open: a navigation press with none says nothing.
        qCInfo(lcLive).noquote() << "Socket not connected. Resetting streams.";
        // Dropped, or still being set up: a half-open connection must not join the preview
        // after the user has gone.
        r.leaving = true;
        r.socket->disconnect();
        abandonEnd(store, true);
        abandonWaits();
        resetLiveClass(store, ownMove);
        emit LiveClassNotices::instance().roomLeft(reason, notice);
        return true;
    }
    store->dispatch(setRecordingTpStreamInitialData());
    store->dispatch(setSoloTpStreamInitialData());
    return false;
}

} // namespace ulvo
