/*
 * Runs the class socket against a test peer and checks both directions: events from the server
 * must become the right store actions and state, and the emitter functions must put the right
 * names and payloads on the wire. The tests share LiveClassTest, which holds the peer, the
 * recording store and the window. A test calls connectTo() to open a socket, which also empties
 * the action log, then emits or sends, and waits with barrier(), waitUntil() or waitForLine()
 * before it looks at results. The join tests go on to the answer of join_room, which fills the
 * peer list and pushes the class screen.
 */
#include "socket/mainsocket_fixture.h"
#include "socket/socketio/packet.h"
#include "socket/ui/live_class_thunks.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::LiveClassTest;
using test::waitUntil;

Json peerObject(const std::string& id, const std::string& name, bool teacher = false)
{
    return Json{{"id", id},
                {"email", name + "@example.com"},
                {"name", name},
                {"socketId", "s-" + id},
                {"isTeacher", teacher}};
}

using MainSocketEvents = LiveClassTest;

TEST_F(MainSocketEvents, OpensWithTheTokenAndJoinsThePreviewOfItsRoom)
{
    ASSERT_TRUE(connectTo(QStringLiteral("room-42")));
    // The peer writes down what it sees as JSON lines; a line with the key "connection" reports a
    // client's handshake.
    const auto connection =
        peer.waitForLine([](const Json& l) { return l.contains("connection"); });
    ASSERT_TRUE(connection);
    // The token travels in the handshake's auth object, not in an event. connectTo() passes
    // peer.token(), so this literal has to agree with the peer's token.
    EXPECT_EQ((*connection)["auth"], (Json{{"secret_token", "peer-token"}}));
    // received() gives one argument array per emission, so comparing the whole list also fails on
    // a second preview join, not just on a wrong room.
    EXPECT_EQ(peer.received(QStringLiteral("join_room_preview")),
              std::vector<Json>{Json::array({Json{{"roomId", "room-42"}}})});

    // A second opening drops the first connection: one socket at a time.
    ASSERT_TRUE(connectTo(QStringLiteral("room-43")));
    // The close reaches the peer some time after connectTo() returns, so it is waited for rather
    // than checked at once.
    ASSERT_TRUE(waitForPeerDisconnect());
    int connections = 0;
    for (const Json& l : peer.lines())
        connections += l.contains("connection") ? 1 : 0;
    // lines() spans both connections: one for room-42 and one for room-43. A third would mean that
    // the dropped socket had connected again.
    EXPECT_EQ(connections, 2);
}

TEST_F(MainSocketEvents, EachServerEventBecomesItsActions)
{
    ASSERT_TRUE(connectTo());
    const Json poll = {{"correctAnswers", {"A"}}, {"noOfOptions", 4},
                       {"questionNo", 1},         {"time", 30},
                       {"questionId", "q-1"},     {"type", "single"}};
    const Json file = {{"id", 9}, {"key", "uploads/notes.pdf"}, {"isDownloadable", true}};
    const Json row = {{"combinedResponseTime", 12},
                      {"correctAnswers", 3},
                      {"peerDetails", {{"id", "p1"}, {"name", "Ravi"}, {"email", "r@x"}}}};
    // One event with its single argument and the names of the actions it must cause. An empty list
    // means that the event is ignored and dispatches nothing.
    struct Case {
        const char* event;
        Json payload;
        std::vector<std::string> actions;
    };
    // The order of the rows matters, because they all run on one connection and one store. p1
    // joins, is refused as a duplicate, p2 joins, then p1 leaves; moving a row changes both the
    // expected actions and the state checked after the loop. A leave for an unknown id still
    // dispatches both peer actions, whereas a join for a listed id dispatches none.
    const std::vector<Case> cases = {
        {"new_peer_joined",
         {{"peer", peerObject("p1", "Ravi")}},
         {"UpdateAllPeers", "UpdateFilteredPeers"}},
        // Already listed: nothing.
        {"new_peer_joined", {{"peer", peerObject("p1", "Ravi again")}}, {}},
        {"new_peer_joined",
         {{"peer", peerObject("p2", "Meera", true)}},
         {"UpdateAllPeers", "UpdateFilteredPeers"}},
        {"new_peer_joined", Json::object(), {}},
        {"peer_leave", {{"peerLeaved", {{"id", "p1"}}}}, {"UpdateAllPeers", "UpdateFilteredPeers"}},
        {"peer_leave",
         {{"peerLeaved", {{"id", "nobody"}}}},
         {"UpdateAllPeers", "UpdateFilteredPeers"}},
        {"chat_msg_from_server",
         {{"msg", "hello"}, {"peerDetails", {{"id", "p2"}, {"name", "M"}}}},
         {"UpdateChatMessages"}},
        {"chat_msg_from_server", {{"peerDetails", {{"id", "p2"}, {"name", "M"}}}}, {}},
        {"upload_file_from_server",
         {{"success", true}, {"data", {{"files", {file}}}}},
         {"UpdatePreviewDataFiles"}},
        {"upload_file_from_server", {{"success", false}, {"data", {{"files", {file}}}}}, {}},
        {"upload_file_from_server", {{"data", {{"files", {file}}}}}, {}},
        {"question_msg_sent_from_server",
         {{"questionMsg", "why?"}, {"peerDetails", {{"id", "p2"}, {"name", "M"}}}},
         {"UpdateQuestionMessage"}},
        {"question_sent_from_server", {{"data", poll}}, {"UpdateQuestionFromServer"}},
        {"question_sent_from_server", Json::object(), {}},
        {"leaderboard_from_server", {{"leaderBoard", {row}}}, {"UpdateLeaderBoard"}},
        {"leaderboard_from_server", {{"leaderBoard", "none"}}, {}},
        {"leaderboard_average_answer_from_server",
         {{"averagePeersOption",
           {{{"key", "A"}, {"value", 60}}, 5, {{"key", "B"}, {"value", 40}}}}},
         {"UpdateLeaderboardMessages"}},
        {"poll_time_increase_from_server",
         {{"questionId", "q-1"}, {"timeIncreaseBy", 10}},
         {"UpdateIncreasePollTimeModel"}},
        {"tpstream_streaming_status_from_server", Json::object(), {"UpdateStreamStatusChangeTo"}},
    };
    for (const Case& c : cases) {
        // Cleared per row, so the log holds just this event's actions and the barrier's own.
        log->clear();
        ASSERT_TRUE(peer.emitToAll(QString::fromLatin1(c.event), Json::array({c.payload})));
        // An ignored event leaves no trace to wait for. The barrier event is sent after it, so
        // once the barrier is through, an empty log really means that nothing was dispatched.
        ASSERT_TRUE(barrier()) << c.event;
        // beforeBarrier() takes off one trailing UpdateStreamStatusChangeTo. The last row is that
        // same event, so its log has two of them and one is left to match.
        EXPECT_EQ(beforeBarrier(), c.actions) << c.event << " " << c.payload.dump();
    }

    const AppState& s = store->state();
    // What the rows add up to: p1 and p2 joined and p1 left, which leaves p2.
    ASSERT_EQ(s.peersWidgetAppState.allPeers.size(), 1u);
    EXPECT_EQ(s.peersWidgetAppState.allPeers[0]->id, QStringLiteral("p2"));
    // No row sets a search keyword, and the filtered list is expected to equal the full one.
    EXPECT_EQ(s.peersWidgetAppState.filteredPeers, s.peersWidgetAppState.allPeers);
    // Two chat events were sent; the one without "msg" added nothing.
    ASSERT_EQ(s.chatWidgetAppState.chatMessages.size(), 1u);
    EXPECT_EQ(s.chatWidgetAppState.chatMessages[0]->msg, QStringLiteral("hello"));
    // Of the three upload events just the one with "success" true counts. An absent flag is
    // treated like false.
    ASSERT_EQ(s.previewDataAppState.previewDataFiles.size(), 1u);
    EXPECT_EQ(s.previewDataAppState.previewDataFiles[0].key, QStringLiteral("uploads/notes.pdf"));
    // The later question event without "data" did not replace the question already held.
    EXPECT_EQ(s.chatWidgetAppState.questionFromServer->questionId, QStringLiteral("q-1"));
    // The event whose "leaderBoard" was a string left this row in place.
    ASSERT_EQ(s.chatWidgetAppState.leaderBoard.size(), 1u);
    EXPECT_EQ(s.chatWidgetAppState.leaderBoard[0]->correctAnswers, 3);
    // The element that is not an object was skipped.
    ASSERT_EQ(s.chatWidgetAppState.leaderBoardAnswerPercentage.size(), 2u);
    // The list sent was A, the number 5, B. With the 5 left out, B moves up from index 2 to index
    // 1.
    EXPECT_EQ(s.chatWidgetAppState.leaderBoardAnswerPercentage[1]->key, QStringLiteral("B"));

    // Without a list the poll result empties; the status without "msg" is "Unknown Status".
    log->clear();
    // The rows left two percentages in the state, so an empty list further down shows that this
    // event cleared them.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("leaderboard_average_answer_from_server"),
                               Json::array({Json::object()})));
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("tpstream_streaming_status_from_server"),
                               Json::array({Json{{"msg", nullptr}}})));
    // Waiting for the second event covers the first, which was sent before it. The barrier after
    // the last row had overwritten the status with its mark, so an older "Unknown Status" cannot
    // end the wait early.
    ASSERT_TRUE(waitUntil(
        [&] { return store->state().tpStreamAppState.streamStatusChangeTo == "Unknown Status"; }));
    EXPECT_TRUE(store->state().chatWidgetAppState.leaderBoardAnswerPercentage.empty());
}

TEST_F(MainSocketEvents, EqualTimeExtensionsCountTwice)
{
    ASSERT_TRUE(connectTo());
    const Json extension = {{"questionId", "q-1"}, {"timeIncreaseBy", 10}};
    ASSERT_TRUE(
        peer.emitToAll(QStringLiteral("poll_time_increase_from_server"), Json::array({extension})));
    // Makes sure the first extension is in the state before its pointer is taken.
    ASSERT_TRUE(barrier());
    const IncreasePollTimePtr first = store->state().chatWidgetAppState.increasePollTimeModel;
    ASSERT_TRUE(
        peer.emitToAll(QStringLiteral("poll_time_increase_from_server"), Json::array({extension})));
    ASSERT_TRUE(barrier());
    const IncreasePollTimePtr second = store->state().chatWidgetAppState.increasePollTimeModel;
    // Compares the pointers, not the contents. Both extensions say 10 for q-1, so a new object is
    // the one sign in the state that a second extension came.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->timeIncreaseBy, 10);
}

TEST_F(MainSocketEvents, ClientEventsArriveAsTheServerExpects)
{
    ASSERT_TRUE(connectTo());
    sendChatMessage(QStringLiteral("hi all"));
    sendQuestionMsg(QStringLiteral("what is torque?"));
    // Passed to the emitter as it is and expected at the peer unchanged, field for field.
    const Json answer = {{"answers", {"A", "C"}},
                         {"noOfOptions", 4},
                         {"type", "multiple"},
                         {"questionId", "q-3"},
                         {"responseTimeInSeconds", 7}};
    sendAnswerHandler(answer);
    // The caller gives just the question id; the timeIncreaseBy of 10 expected at the peer is
    // added by the sender.
    sendPollTimeIncreaseToServer(QStringLiteral("q-3"));
    kickOutFromClass(QStringLiteral("sock-9"), QStringLiteral("p9"));
    // The emitters return before anything has arrived. The removal is sent last on the same
    // connection, so when the peer reports it, the four messages before it have been reported too.
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "kick_out_from_class_to_server"; }));

    EXPECT_EQ(peer.received("chat_msg_to_server"),
              std::vector<Json>{Json::array({Json{{"msg", "hi all"}}})});
    EXPECT_EQ(peer.received("question_msg_sent_to_server"),
              std::vector<Json>{Json::array({Json{{"questionMsg", "what is torque?"}}})});
    EXPECT_EQ(peer.received("answer_sent_to_server"), std::vector<Json>{Json::array({answer})});
    EXPECT_EQ(
        peer.received("poll_time_increase_to_server"),
        std::vector<Json>{Json::array({Json{{"questionId", "q-3"}, {"timeIncreaseBy", 10}}})});
    EXPECT_EQ(peer.received("kick_out_from_class_to_server"),
              std::vector<Json>{Json::array({Json{{"peerSocketId", "sock-9"}, {"peerId", "p9"}}})});
    // None of them asked for an acknowledgement.
    for (const Json& l : peer.lines())
        if (l.contains("got") && l["got"] != "join_room_preview") {
            // The condition looks for "got" first because the peer's lines also report
            // connections, which carry no event name. The preview join made by connectTo() is left
            // out of this check.
            EXPECT_FALSE(l["ack"].get<bool>()) << l.dump();
        }
}

TEST_F(MainSocketEvents, AcknowledgedPollRunsTheCountdownAndUploadAddsFiles)
{
    ASSERT_TRUE(connectTo());
    // The poll is sent without a question id. The server's answer supplies it, which is how the
    // test tells the answer's copy from this one.
    PollDataModel poll;
    poll.correctAnswers = {QStringLiteral("B")};
    poll.noOfOptions = 4;
    poll.questionNo = 2;
    poll.time = 20;
    poll.type = QStringLiteral("single");
    sendQuestionHandler(store, poll);
    // The countdown starts with the acknowledgement, so this flag also shows that the answer was
    // handled.
    ASSERT_TRUE(waitUntil([&] { return store->state().pollTimerAppState.isTimerInitialized; }));
    EXPECT_EQ(peer.received("question_sent_to_server"),
              std::vector<Json>{Json::array({poll.toJson()})});
    // The server's copy, with its question id, is the running poll.
    EXPECT_EQ(store->state().chatWidgetAppState.pollData->questionId, QStringLiteral("question-1"));
    // The fixture's clock is a ManualTimerSource and this test does not advance it, so the
    // countdown still stands at the poll's time of 20.
    EXPECT_EQ(store->state().pollTimerAppState.timer, 20);

    Json upload = {{"roomType", "active"}, {"roomId", "room-1"}};
    // bytesToJson() wraps the content so that it can sit in a JSON value and still be sent as
    // bytes.
    upload["files"] = Json::array({Json{{"name", "notes.pdf"},
                                        {"mimetype", "application/pdf"},
                                        {"data", socketio::bytesToJson(QByteArray("%PDF-1.4"))}}});
    sendFileHandler(store, upload);
    ASSERT_TRUE(
        waitUntil([&] { return store->state().previewDataAppState.previewDataFiles.size() == 1; }));
    EXPECT_EQ(store->state().previewDataAppState.previewDataFiles[0].key,
              QStringLiteral("uploads/notes.pdf"));
    const auto got = peer.received("upload_file_to_server");
    ASSERT_EQ(got.size(), 1u);
    // The peer reports binary content by its size: "%PDF-1.4" has 8 characters, hence 8 bytes.
    EXPECT_EQ(got[0][0]["files"][0]["data"]["bytes"], 8);

    // A refused upload adds nothing.
    ASSERT_TRUE(peer.setReply("upload_file_to_server", Json{{"success", false}}));
    sendFileHandler(store, upload);
    ASSERT_TRUE(peer.waitForLine([](const Json& l) {
        return l.value("got", "") == "upload_file_to_server" && l.contains("args") &&
               l["args"][0].contains("files");
    }));
    ASSERT_TRUE(barrier());
    EXPECT_EQ(store->state().previewDataAppState.previewDataFiles.size(), 1u);
}

TEST_F(MainSocketEvents, EmittersDoNothingWithoutASocket)
{
    log->clear();
    // A room alone is not enough: with an empty token no socket is opened, so the calls below have
    // nothing to send on.
    initializeSocketConnections(store, QStringLiteral("room-1"), QString()); // empty token
    sendChatMessage(QStringLiteral("lost"));
    fireAndForget(joinRoomHandler(store, QStringLiteral("room-1"), nullptr));
    // The join gives up before it dispatches anything, and so does the chat message.
    EXPECT_TRUE(log->names().empty());
    // Nothing was held for a later connection either.
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(barrier());
    // Had the chat message or the join been queued, its name would stand here beside the
    // preview's.
    EXPECT_EQ(peer.receivedEventNames(), std::vector<std::string>{"join_room_preview"});
}

using MainSocketJoin = LiveClassTest;

TEST_F(MainSocketJoin, JoinSendsTheProfileWithoutTokenAndPushesOneClassScreen)
{
    // Starts before the connection is made, so that output written while connecting is searched
    // for the token as well. It is held by pointer so that the capture can end before the checks
    // begin.
    auto capture = std::make_unique<test::ConsoleCapture>();

    ASSERT_TRUE(connectTo());
    // Someone of the same id is listed already: the own record is still appended.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("new_peer_joined"),
                               Json::array({Json{{"peer", peerObject("7", "Asha")}}})));
    ASSERT_TRUE(barrier());
    // "Join class" pressed twice.
    for (int press = 0; press < 2; ++press)
        store->dispatch(navigateToRoom(window->app, QStringLiteral("room-1")));
    ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));
    // Lets a second join or a second class screen show up, if there is one, before either is
    // counted.
    ASSERT_TRUE(barrier());
    const QStringList messages = capture->messages();
    capture.reset();

    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 1);
    const auto joins = peer.received("join_room");
    // Two presses, one request.
    ASSERT_EQ(joins.size(), 1u);
    Json expected = user().toJson();
    // The profile is sent whole except for its token, which is blanked rather than left out: the
    // key must be there with an empty text.
    expected["token"] = "";
    EXPECT_EQ(joins[0][0], (Json{{"roomId", "room-1"}, {"peerDetails", expected}}));
    // Both entries have the id "7": one from new_peer_joined, one from the join's own record. The
    // duplicate check of new_peer_joined does not apply to the join.
    EXPECT_EQ(store->state().peersWidgetAppState.allPeers.size(), 2u);
    EXPECT_EQ(store->state().peersWidgetAppState.filteredPeers.size(), 2u);
    // An empty leaderBoardData leaves the poll result alone.
    EXPECT_FALSE(log->contains(typeid(chat::UpdateLeaderboardMessages)));
    for (const QString& m : messages)
        EXPECT_FALSE(m.contains(peer.token())) << m.toStdString();
}

TEST_F(MainSocketJoin, RefusalShowsTheServersTextAndAllowsAnotherTry)
{
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(peer.setReply("join_room", Json{{"success", false}, {"errMsg", "Class is full"}}));
    fireAndForget(joinRoomHandler(store, QStringLiteral("room-1"), window->app));
    // The refusal's errMsg is shown to the user word for word.
    ASSERT_TRUE(waitUntil([&] { return toasts().contains("Class is full"); }));
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 0);

    // A malformed poll average is skipped; the join goes on.
    ASSERT_TRUE(peer.setReply(
        "join_room",
        Json{{"success", true},
             {"selfDetails", peerObject("7", "Asha")},
             {"leaderBoardData", {{{"key", "A"}, {"value", 70}}, 7, {{"key", 5}, {"value", 1}}}}}));
    ASSERT_TRUE(join());
    // The refused request and the accepted one: the refusal did not leave the join blocked.
    EXPECT_EQ(peer.received("join_room").size(), 2u);
    const auto& shares = store->state().chatWidgetAppState.leaderBoardAnswerPercentage;
    // Of three elements one survives: 7 is not an object, and the key 5 is not a text.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]->key, QStringLiteral("A"));
    EXPECT_EQ(shares[0]->value, 70);
}

TEST_F(MainSocketJoin, AnAnswerAfterTheAskingScreenWentPushesNoClassScreen)
{
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(peer.setReply("join_room",
                              Json{{"success", true}, {"selfDetails", peerObject("7", "Asha")}}));
    // Plays the screen that asked for the join and will be the parent handed to the handler.
    auto* preview = new QWidget(window->app);
    fireAndForget(joinRoomHandler(store, QStringLiteral("room-1"), preview));
    // No event loop runs between the call and this line, so the answer is certain to find the
    // widget deleted.
    delete preview; // gone before the answer can arrive
    // The join still completes its work on the store; what it leaves out is the screen. The filled
    // list also shows that the answer was handled before the routes are counted.
    ASSERT_TRUE(waitUntil([&] { return store->state().peersWidgetAppState.allPeers.size() == 1; }));
    ASSERT_TRUE(barrier());
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 0);
    EXPECT_NE(window->shownScreen(), QStringLiteral("LiveClassDesktopScreen"));
}

} // namespace
} // namespace ulvo
