#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/login/login_response_model.h"
#include "redux/AppState.h"
#include "socket/join_target.h"
#include "socket/models/poll_data_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ulvo {

// The live class's one socket.io connection: opened when a class preview has loaded, it joins
// the preview at once and the class on "Join class", turns server events into actions on the
// live-class slices and carries the class's own events. At most one exists at a time. A
// connection that drops is made again with socket.io's back-off and joins the preview, and the
// class if the user was in it, once more. Once a room is being left, its socket's emitters,
// events and a second leave do nothing.

// A dialog route of the window's navigator (its Navigator::RouteId), kept here without the
// navigator so that this module stays free of widgets.
using DialogRouteId = quint64;

// Why a live room is being left: callers that move by themselves get no home page pushed.
enum class LeaveReason {
    CallerMoves, // navigation bars, sign-out, the back action
    OwnLeave,    // the student's own "Leave"
    Removed,     // the teacher removed this student
    ClassEnded,  // the class has ended
};

// What happened to the live class, told to whoever shows it: this module moves no page and
// opens no dialog itself. The page moves follow these in app/live_class_moves.h.
class LiveClassNotices : public QObject {
    Q_OBJECT
public:
    static LiveClassNotices& instance();

signals:
    // The room was left (any reason): what the class opened over itself closes with it, and a
    // leave of the room's own making (not CallerMoves) goes home, with `notice` (the server's
    // word, when it has one) as an error toast there.
    void roomLeft(ulvo::LeaveReason reason, const QString& notice = QString());
    // The server let the user in: the class screen goes above `asker`, which still exists.
    void joined(QObject* asker);
    // The server refused a join, or gave it no answer in time: the text for the user, shown above
    // `asker` (null: the window).
    void joinRefused(QObject* asker, const QString& message);
    // The student who left may rate the class's topic.
    void ratingOffered(qint64 topicId);
    // The teacher's end-of-class confirmation waits no more (answered, or the room is gone).
    void endDialogDone(ulvo::DialogRouteId dialog);
    // An upload into the class went further out, or waits no more (previewDataAppState's
    // uploadShare holds its share).
    void uploadShareChanged();

private:
    LiveClassNotices() = default;
};

// True while the current room's connection is down after a drop (being made again, or refused
// for good), or back but with the class not yet joined again: what the class sends then goes
// nowhere. False without a room, while its first connection is being made, and once it is being
// left. Screens show it from liveConnectionStore(), which follows it.
bool liveConnectionLost();

// True while the user is in the class of the current room (joined, and not leaving it); a
// dropped connection joins it again when it comes back.
bool liveClassJoined();

// What a join or a poll that the server does not answer in time tells the user.
inline const QString kJoinNotAnswered =
    QStringLiteral("Could not join the class, please try again");
inline const QString kPollNotAnswered = QStringLiteral("The poll was not sent, please try again");
inline const QString kUploadNotShared = QStringLiteral("The file was not shared, please try again");
// What is not sent because the class's connection is down.
inline const QString kNotConnectedNotSent = QStringLiteral("Not connected: not sent");

// When the server's question `question` arrived (the latest one only): its card counts from
// then. None for any other record.
std::optional<std::chrono::milliseconds> questionArrivedAt(const PollDataPtr& question);

// How long a leave waits for the server's acknowledgement before it disconnects anyway.
inline constexpr std::chrono::milliseconds kLeaveAckWait{5000};

// Drops any earlier socket; with a token, opens a new one at the API host that authenticates
// with it and joins the room's preview once connected.
void initializeSocketConnections(const std::shared_ptr<AppStore>& store, const QString& roomId,
                                 const QString& token);

// Server events (their listeners call these with the event's first argument).
void socketConnectionHandler(const std::shared_ptr<AppStore>& store, const QString& roomId);
void socketNewPeerJoinedHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload);
void peerLeavedResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload);
void chatMsgResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload);
void uploadFileResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload);
void questionMsgResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload);
void questionResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload);
void leaderBoardResponseHandler(const std::shared_ptr<AppStore>& store, const json::Value& payload);
void leaderBoardAnswerResponseHandler(const std::shared_ptr<AppStore>& store,
                                      const json::Value& payload);
void pollTimeIncreaseResponseHandler(const std::shared_ptr<AppStore>& store,
                                     const json::Value& payload);
void tpStreamLivestreamStatus(const std::shared_ptr<AppStore>& store, const json::Value& payload);
// Removal from the class or its end: the room is left and the home page shown, with `notice`
// as an error toast when given.
void kickOutResponseHandler(const std::shared_ptr<AppStore>& store,
                            LeaveReason reason = LeaveReason::Removed, const QString& notice = {});

// Joins the class (once per connection); the acknowledgement has the class screen pushed from
// the context while the context exists, or the server's refusal shown (LiveClassNotices). The
// join waits for its answer for the connection's time-out (previewDataAppState.joinPending shows
// it); a connection that drops meanwhile is asked again once it is back, within the same time.
// No answer in time tells the context kJoinNotAnswered. Only the target's own connection joins:
// without a target, or when the connection is another class's, nothing is sent. A connection
// that was left or ended for good is opened again for the join, with the token of the signed-in
// user.
QCoro::Task<> joinRoomHandler(std::shared_ptr<AppStore> store, JoinTarget target,
                              QPointer<QObject> context);
// The successful join: the user among the peers, the poll averages, the class screen above the
// context (none once the context is gone).
Thunk<AppState> joinRoomResponseData(QPointer<QObject> context, json::Value ack);
// The preview's "Join class": runs joinRoomHandler with the store, the preview's target and the
// context.
Thunk<AppState> navigateToRoom(QPointer<QObject> context, JoinTarget target);

// Client events. Each does nothing without a live socket.
void sendChatMessage(const QString& msg);
void sendQuestionMsg(const QString& questionMsg);
// The teacher's poll; the server's copy becomes the running poll and starts the countdown, counted
// from the send. `answered` learns whether the server took it: false at once without a live
// connection, when the connection drops first, or when no answer comes within the connection's
// time-out; an answer after that, while the poll would still run, still runs it (to the end the
// server's poll has) and tells `answered` true, unless a newer poll went out.
void sendQuestionHandler(const std::shared_ptr<AppStore>& store, const PollDataModel& poll,
                         std::function<void(bool answered)> answered = {});
void sendAnswerHandler(const json::Json& answer);
void sendPollTimeIncreaseToServer(const QString& questionId);
void kickOutFromClass(const QString& peerSocketId, const QString& peerId);
// An upload object {"roomType", "roomId", "files"}; the acknowledged files join the class's.
// How much of it went out shows in previewDataAppState.uploadShare. False, with nothing sent, while
// there is no live connection or it is lost. `done` learns how the latest upload went: empty once
// shared, else the server's refusal or kUploadNotShared (no answer in time, the connection
// dropped).
bool sendFileHandler(const std::shared_ptr<AppStore>& store, json::Json upload,
                     std::function<void(const QString& failure)> done = {});
// The largest message the live connection's server takes (its maxPayload, in bytes); 0 while
// there is no live connection or its server has named none yet.
std::int64_t liveMessageLimit();
// The teacher ends the class; the acknowledgement closes the confirmation dialog `dialog` of
// the application's navigator.
void endMeetHandler(const std::shared_ptr<AppStore>& store, DialogRouteId dialog);

// Leaves the current live room, if any; never waited for by its callers. The live-class slices
// are reset at once; the socket disconnects when the server acknowledges or after
// kLeaveAckWait; the wake lock the join switched on goes off. Only a leave of the room's own
// making pushes the home page. True when a room was left (its connection open or still being set
// up), false when there was none to leave; a room left is told through LiveClassNotices::roomLeft.
// `notice` goes with LiveClassNotices::roomLeft.
bool leaveRoomHandler(const std::shared_ptr<AppStore>& store, LeaveReason reason,
                      const QString& notice = {});

} // namespace ulvo
