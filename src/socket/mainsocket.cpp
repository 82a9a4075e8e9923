#include "socket/mainsocket.h"

#include "base/build_settings.h"
#include "base/logging.h"
#include "base/task.h"
#include "platform/platform.h"
#include "platform/timer_source.h"
#include "platform/wake_lock.h"
#include "socket/redux/live_connection_redux.h"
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
using socketio::Request;

// Joined or not, and joining again after the connection came back: not a wait of its own, which
// each join's coroutine keeps.
enum class JoinState { None, Pending, Joined, Rejoining };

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

std::chrono::milliseconds now()
{
    return platform<TimerSource>().now();
}

void setJoinState(const std::shared_ptr<AppStore>& store, JoinState state)
{
    room().join = state;
    const bool pending = state == JoinState::Pending;
    if (store && store->state().previewDataAppState.joinPending != pending)
        store->dispatch(previewdata::UpdateJoinPending{pending});
}

// The share of upload `upload` (none: it waits no more), when it is the latest one.
void setUploadShare(const std::shared_ptr<AppStore>& store, std::uint64_t upload,
                    std::optional<int> share)
{
    const PreviewDataAppState& preview = store->state().previewDataAppState;
    if (preview.latestUpload != upload || preview.uploadShare == share)
        return;
    store->dispatch(previewdata::UpdateUploadShare{upload, share});
    emit LiveClassNotices::instance().uploadShareChanged();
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

void disconnectLeftRoom(std::uint64_t generation)
{
    LiveRoom& r = room();
    if (!r.socket || r.generation != generation)
        return;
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

// The connection's state as the class's screens show it, set whenever it may have changed.
void tellConnectionChanged()
{
    const bool lost = liveConnectionLost();
    const std::shared_ptr<Store<LiveConnectionAppState>>& shown = liveConnectionStore();
    if (shown->state().connectionLost != lost)
        shown->dispatch(liveconnection::UpdateConnectionLost{lost});
}

// Back in the class after the connection came back: the server has this user among the peers
// again; the class screen stays as it is. No answer in time leaves the class (the class screen
// would reach nobody); a drop leaves it to the next connection to join again.
QCoro::Task<> rejoinClass(std::shared_ptr<AppStore> store, QString roomId, std::uint64_t generation)
{
    socketio::Socket* socket = liveSocket();
    if (!socket)
        co_return;
    room().join = JoinState::Rejoining;
    const std::shared_ptr<Request> asked =
        socket->send(QStringLiteral("join_room"), {joinArgument(store, roomId)});
    const std::optional<json::Value> ack = co_await asked->answer(answerWait());
    LiveRoom& live = room();
    if (!isLive(generation) || live.join != JoinState::Rejoining)
        co_return;
    live.join = JoinState::Joined;
    if (!ack) {
        if (asked->state() == Request::State::TimedOut) {
            qCWarning(lcLive).noquote() << "Joining the class again got no answer in time";
            kickOutResponseHandler(store, LeaveReason::ClassEnded, kJoinNotAnswered);
        }
        co_return;
    }
    tellConnectionChanged();
    runGuarded(
        "Join acknowledgement",
        [store](const json::Value& answer) {
            json::requireObject(answer, "join acknowledgement");
            if (!json::reqFlag(answer, "success")) {
                // Refused while the user was away (the class ended meanwhile): the class screen
                // would stay dead, so the class is left as its end leaves it, with the server's
                // word.
                qCInfo(lcLive).noquote() << "Joining the class again was refused";
                kickOutResponseHandler(store, LeaveReason::ClassEnded,
                                       json::optText(answer, "errMsg"));
                return;
            }
            if (!answer.contains("selfDetails") || answer["selfDetails"].is_null())
                return;
            auto self = std::make_shared<const PeersDataModel>(
                PeersDataModel::fromJson(answer["selfDetails"]));
            const PeerRoster& listed = store->state().peersWidgetAppState.allPeers;
            if (listed.containsId(self->id))
                return;
            const PeerRoster all = listed.appended(self);
            store->dispatch(peers::UpdateAllPeers{all});
            store->dispatch(peers::UpdateFilteredPeers{all});
        },
        *ack);
}

// The leave waits for its acknowledgement at most kLeaveAckWait, then disconnects; the answer
// decides only whether a student is offered the rating.
QCoro::Task<> finishLeave(std::shared_ptr<Request> asked, std::uint64_t generation)
{
    const std::optional<json::Value> ack = co_await asked->answer(kLeaveAckWait);
    if (!room().socket || room().generation != generation)
        co_return;
    disconnectLeftRoom(generation);
    if (ack)
        co_await offerRating(*ack);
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
    listenTo(s, "connect", gen, [store, roomId, gen](const json::Value&) {
        socketConnectionHandler(store, roomId);
        // A connection made again: back into the class the user was in. A join asked for while
        // it was down goes out by itself.
        if (room().join == JoinState::Joined || room().join == JoinState::Rejoining)
            fireAndForget(rejoinClass(store, room().joinedRoomId, gen));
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
    // What a drop means for each wait, its own coroutine decides.
    listenTo(s, "disconnect", gen, [](const json::Value&) { tellConnectionChanged(); });
    // A reconnection the server refused: the connection stays down.
    listenTo(s, "connect_error", gen, [](const json::Value&) { tellConnectionChanged(); });
}

void disconnectPreviousSocket(const std::shared_ptr<AppStore>& store)
{
    LiveRoom& r = room();
    if (r.socket) {
        // What waits on it ends now, cancelled.
        r.socket->disconnect();
        // Deleted on the next turn of the loop, in case this runs inside one of its callbacks.
        std::shared_ptr<socketio::Socket> old(std::move(r.socket));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [old] {}, Qt::QueuedConnection);
    }
    r.socket.reset();
    r.leaving = false;
    setJoinState(store, JoinState::None);
    r.roomId.clear();
    r.joinedRoomId.clear();
    tellConnectionChanged();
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
           state == socketio::Socket::State::Disconnected || r.join == JoinState::Rejoining;
}

std::optional<std::chrono::milliseconds> questionArrivedAt(const PollDataPtr& question)
{
    const LiveRoom& r = room();
    if (!question || r.question.lock() != question)
        return std::nullopt;
    return r.questionArrival;
}

bool liveClassJoined()
{
    const LiveRoom& r = room();
    return r.socket && !r.leaving &&
           (r.join == JoinState::Joined || r.join == JoinState::Rejoining);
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
    disconnectPreviousSocket(store);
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

// How a join's wait ended: its answer, or why there is none.
struct JoinAnswer {
    std::optional<json::Value> ack;
    Request::State end = Request::State::Cancelled;
};

// The join's answer, its bound passed, or the connection gone for good: asked again on every
// connection made meanwhile, so a drop keeps the wait and its bound.
QCoro::Task<JoinAnswer> awaitJoin(std::shared_ptr<AppStore> store, QString classRoom,
                                  std::uint64_t generation)
{
    const std::chrono::milliseconds deadline = now() + answerWait();
    for (;;) {
        socketio::Socket* socket = liveSocket();
        if (!socket || !isLive(generation))
            co_return JoinAnswer{};
        const std::shared_ptr<Request> asked =
            socket->send(QStringLiteral("join_room"), {joinArgument(store, classRoom)});
        JoinAnswer answer;
        answer.ack =
            co_await asked->answer(std::max(deadline - now(), std::chrono::milliseconds(0)));
        answer.end = asked->state();
        const bool again = answer.end == Request::State::Dropped && isLive(generation) &&
                           room().socket->state() == socketio::Socket::State::Reconnecting &&
                           now() < deadline;
        if (!again) {
            // Given up on: an answer after this opens nothing.
            asked->cancel();
            co_return answer;
        }
    }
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
    // One join per connection: a second press while waiting, or after joining, sends nothing.
    if (!liveSocket() || r.join != JoinState::None)
        co_return;
    r.joinedRoomId = target.classRoom;
    const std::uint64_t generation = r.generation;
    setJoinState(store, JoinState::Pending);
    const JoinAnswer answered = co_await awaitJoin(store, target.classRoom, generation);
    // Left or replaced meanwhile: that move has set the join where it belongs.
    if (!isLive(generation) || room().join != JoinState::Pending)
        co_return;
    setJoinState(store, JoinState::None);
    const std::optional<json::Value>& ack = answered.ack;
    if (!ack) {
        if (answered.end == Request::State::Cancelled)
            co_return;
        // No answer in time: the user is told, and "Join class" asks again.
        qCWarning(lcLive).noquote() << "The join got no answer in time";
        leaveUnansweredJoin(store);
        emit LiveClassNotices::instance().joinRefused(context.data(), kJoinNotAnswered);
        co_return;
    }
    runGuarded(
        "Join acknowledgement",
        [store, context](const json::Value& answer) {
            json::requireObject(answer, "join acknowledgement");
            if (json::reqFlag(answer, "success")) {
                setJoinState(store, JoinState::Joined);
                store->dispatch(joinRoomResponseData(context, answer));
            } else {
                emit LiveClassNotices::instance().joinRefused(context.data(),
                                                              json::reqText(answer, "errMsg"));
            }
        },
        *ack);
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

namespace {

// The teacher's poll `number`: told not sent once the connection's time-out passes, it still runs
// should the server take it later, while the server's poll would still be running; a newer poll
// sent meanwhile wins.
QCoro::Task<> awaitPoll(std::shared_ptr<AppStore> store, PollDataModel poll, std::uint64_t number,
                        std::function<void(bool)> answered)
{
    const auto tell = [answered](bool taken) {
        if (answered)
            answered(taken);
    };
    const auto latest = [store, number] {
        return store->state().pollTimerAppState.latestPoll == number;
    };
    const std::chrono::milliseconds sentAt = now();
    const std::shared_ptr<Request> asked =
        liveSocket()->send(QStringLiteral("question_sent_to_server"), {poll.toJson()});
    std::optional<json::Value> ack = co_await asked->answer(answerWait());
    bool late = false;
    if (!ack && asked->state() == Request::State::TimedOut) {
        qCWarning(lcLive).noquote() << "The poll got no answer in time";
        tell(false);
        late = true;
        const std::chrono::milliseconds runs = sentAt + std::chrono::seconds(poll.time) - now();
        if (runs.count() > 0)
            ack = co_await asked->answer(runs);
    }
    asked->cancel();
    if (!ack) {
        if (!late)
            tell(false);
        co_return;
    }
    // A newer poll went out since: that one is the teacher's.
    if (!latest()) {
        qCInfo(lcLive).noquote() << "An earlier poll answered: dropped";
        if (!late)
            tell(false);
        co_return;
    }
    std::optional<PollDataModel> kept;
    try {
        kept = PollDataModel::fromJson(*ack);
    } catch (const std::exception& e) {
        qCWarning(lcLive).noquote() << "Poll acknowledgement dropped:" << e.what();
        if (!late)
            tell(false);
        co_return;
    }
    if (late)
        qCInfo(lcLive).noquote() << "A poll answered after its wait: running";
    // The server's poll began when it was sent: answered late, it ends when the server's does.
    const std::int64_t time = kept->time;
    store->dispatch(chat::UpdatePollData{std::make_shared<const PollDataModel>(std::move(*kept))});
    store->dispatch(setTimerValue(time, sentAt));
    tell(true);
}

} // namespace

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
    const std::uint64_t number = store->state().pollTimerAppState.latestPoll + 1;
    store->dispatch(polltimer::UpdateLatestPoll{number});
    fireAndForget(awaitPoll(store, poll, number, std::move(answered)));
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

namespace {

// Upload `number`: given up on once the connection's time-out passes without news of it (its
// frames going out, or its answer).
QCoro::Task<> awaitUpload(std::shared_ptr<AppStore> store, json::Json upload, std::uint64_t number,
                          std::function<void(const QString&)> done)
{
    // Only the latest upload tells how it went; an earlier one's files are listed if they come.
    const auto settle = [store, number, done](const QString& failure) {
        if (store->state().previewDataAppState.latestUpload != number)
            return;
        setUploadShare(store, number, std::nullopt);
        if (done)
            done(failure);
    };
    auto news = std::make_shared<std::chrono::milliseconds>(now());
    const std::weak_ptr<AppStore> weak = store;
    socketio::SendProgress progress = [weak, number, news](std::int64_t sent, std::int64_t total) {
        const std::shared_ptr<AppStore> held = weak.lock();
        if (!held || !held->state().previewDataAppState.uploadShare)
            return;
        *news = now();
        setUploadShare(held, number,
                       total > 0
                           ? static_cast<int>(std::clamp<std::int64_t>(sent * 100 / total, 0, 100))
                           : 100);
    };
    // Moved, not copied: the upload carries the files' bytes.
    socketio::EmitArgs args;
    args.push_back(std::move(upload));
    const std::shared_ptr<Request> asked = liveSocket()->send(
        QStringLiteral("upload_file_to_server"), std::move(args), std::move(progress));
    std::optional<json::Value> ack;
    for (;;) {
        const std::chrono::milliseconds left = *news + answerWait() - now();
        ack = co_await asked->answer(std::max(left, std::chrono::milliseconds(0)));
        // News came while it waited: the time-out counts from there.
        if (ack || asked->state() != Request::State::TimedOut || now() - *news >= answerWait())
            break;
    }
    asked->cancel();
    if (!ack) {
        if (asked->state() != Request::State::Dropped &&
            asked->state() != Request::State::Cancelled)
            qCWarning(lcLive).noquote() << "The upload got no answer in time";
        settle(kUploadNotShared);
        co_return;
    }
    try {
        json::requireObject(*ack, "upload acknowledgement");
        if (json::reqFlag(*ack, "success")) {
            store->dispatch(addFileToPreviewData(ack->value("data", json::Value())));
            settle(QString());
            co_return;
        }
        const QString word = json::optText(*ack, "errMsg").trimmed();
        settle(word.isEmpty() ? kUploadNotShared : word);
    } catch (const std::exception& e) {
        qCWarning(lcLive).noquote() << "Upload acknowledgement dropped:" << e.what();
        settle(kUploadNotShared);
    }
}

} // namespace

bool sendFileHandler(const std::shared_ptr<AppStore>& store, json::Json upload,
                     std::function<void(const QString& failure)> done)
{
    // Sent while the connection is down it would go nowhere, and never be answered.
    if (!liveSocket() || liveConnectionLost())
        return false;
    // An earlier upload still waiting is not followed further: its files are listed if they
    // come.
    const std::uint64_t number = store->state().previewDataAppState.latestUpload + 1;
    store->dispatch(previewdata::UpdateUploadShare{number, 0});
    emit LiveClassNotices::instance().uploadShareChanged();
    fireAndForget(awaitUpload(store, std::move(upload), number, std::move(done)));
    return true;
}

std::int64_t liveMessageLimit()
{
    const socketio::Socket* socket = liveSocket();
    return socket ? socket->maxPayload() : 0;
}

namespace {

// The end waits for its acknowledgement as long as the connection lasts: the acknowledgement
// closes its dialog, a drop stops the spinner and leaves the dialog, a leave closes it.
QCoro::Task<> awaitEnd(std::shared_ptr<AppStore> store, DialogRouteId dialog,
                       std::uint64_t generation)
{
    const std::shared_ptr<Request> asked =
        liveSocket()->send(QStringLiteral("END_MEET_TO_SERVER"), {emptyText()});
    co_await asked->answer(Request::kNoTimeLimit);
    if (!room().socket || room().generation != generation)
        co_return;
    store->dispatch(chat::UpdateIsClassEnded{false});
    // Only its own dialog: whatever else is on top stays.
    if (asked->state() != Request::State::Dropped)
        emit LiveClassNotices::instance().endDialogDone(dialog);
}

} // namespace

void endMeetHandler(const std::shared_ptr<AppStore>& store, DialogRouteId dialog)
{
    socketio::Socket* socket = liveSocket();
    // Without a connection no acknowledgement can come: no spinner that would never stop.
    if (!socket || !socket->connected()) {
        qCInfo(lcLive).noquote() << "Socket not connected. The class cannot be ended.";
        return;
    }
    store->dispatch(chat::UpdateIsClassEnded{true});
    fireAndForget(awaitEnd(store, dialog, room().generation));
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
        // Nothing more answers what the class waits for; the leave's own answer is awaited.
        r.socket->cancelRequests();
        if (r.join == JoinState::Pending)
            setJoinState(store, JoinState::None);
        try {
            fireAndForget(
                finishLeave(r.socket->send(QStringLiteral("leave_room"), {emptyText()}), gen));
        } catch (const std::exception& e) {
            qCWarning(lcLive).noquote() << "Error while emitting leave room event:" << e.what();
        }
        // At once: the next class must not show this one's chat, polls and peers.
        resetLiveClass(store, ownMove);
        tellConnectionChanged();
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
        if (r.join == JoinState::Pending)
            setJoinState(store, JoinState::None);
        resetLiveClass(store, ownMove);
        tellConnectionChanged();
        emit LiveClassNotices::instance().roomLeft(reason, notice);
        return true;
    }
    store->dispatch(setRecordingTpStreamInitialData());
    store->dispatch(setSoloTpStreamInitialData());
    return false;
}

} // namespace ulvo
