/*
 * Checks the ways out of a live class: leaving by one's own choice, with the caller moving on
 * itself, being removed, and the end of the class, along with leaves during connecting, after a
 * drop and with no room. A leave works in two stages. The store is reset within the call; then
 * leave_room goes out, and its acknowledgement, or the end of a wait, closes the connection and
 * decides on the rating popup. The tests therefore check the log right after the call and the
 * peer's lines, popup and routes later. The last group covers ending a class and the dialog that
 * belongs to it.
 */
#include "app/main_scaffold.h"
#include "socket/mainsocket_fixture.h"
#include "widget/popups/rating/rating.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::LiveClassTest;
using test::waitUntil;

// What a leave dispatches at once: peers, chat, live video, recording, solo class.
const std::vector<std::string> kReset = {"UpdateAllPeers",
                                         "UpdateFilteredPeers",
                                         "UpdateChatMessages",
                                         "UpdateLeaderBoard",
                                         "UpdateQuestionMessage",
                                         "UpdateLeaderboardMessages",
                                         "UpdateQuestionFromServer",
                                         "UpdateIncreasePollTimeModel",
                                         "UpdatePollData",
                                         "UpdateAccestId",
                                         "UpdateVideoResponse",
                                         "ForgetStatusReport",
                                         "other",
                                         "other",
                                         "other",
                                         "other",
                                         "other",
                                         "other",
                                         "other"};

// The reset of 19 actions (12 named, 7 "other") and, as the twentieth, the selection of the Home
// button, for leaves that move the user home.
std::vector<std::string> resetWithHome()
{
    auto names = kReset;
    names.push_back("UpdateSelectedButton");
    return names;
}

class MainSocketLeave : public LiveClassTest {
protected:
    // A joined class with something in every live slice.
    ::testing::AssertionResult joinWithContent()
    {
        // Failures are returned as a result with a text, because GoogleTest's ASSERT_ macros work
        // only in functions that return void.
        if (!connectTo())
            return ::testing::AssertionFailure() << "the preview was not joined";
        if (!join())
            return ::testing::AssertionFailure() << "the class screen did not open";
        if (!peer.emitToAll(QStringLiteral("chat_msg_from_server"),
                            Json::array({Json{{"msg", "hi"},
                                              {"peerDetails", {{"id", "p2"}, {"name", "M"}}}}})) ||
            !barrier())
            return ::testing::AssertionFailure() << "the chat message did not arrive";
        // This value and the "Calendar" below differ from what a leave sets, an empty id and
        // "Home". Without them a reset that did nothing would go unnoticed.
        store->dispatch(tpstream::UpdateAccestId{QStringLiteral("asset-1")});
        store->dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
        // An empty list here would make the later check for an emptied list pass without proof.
        if (store->state().peersWidgetAppState.allPeers.empty())
            return ::testing::AssertionFailure() << "nobody is listed in the class";
        // From here on the log holds nothing but what the leave itself dispatches.
        log->clear();
        return ::testing::AssertionSuccess();
    }

    void expectLiveSlicesEmpty()
    {
        const AppState& s = store->state();
        EXPECT_TRUE(s.peersWidgetAppState.allPeers.empty());
        EXPECT_TRUE(s.peersWidgetAppState.filteredPeers.empty());
        EXPECT_TRUE(s.chatWidgetAppState.chatMessages.empty());
        EXPECT_TRUE(s.tpStreamAppState.accestId.isEmpty());
        // The last reported stream status stays.
        EXPECT_TRUE(s.tpStreamAppState.streamStatusChangeTo.startsWith("barrier-"));
    }

    RatingFeedbackPopup* popup() const
    {
        // Finds a popup anywhere below the navigator, and gives null when none is open.
        return window->navigator()->findChild<RatingFeedbackPopup*>();
    }

    // The topic the rating dialog on screen rates (its store's), or -1 without one.
    std::int64_t ratedTopic() const
    {
        // The local name hides the fixture's store: this one belongs to the popup and holds the
        // rating, not the app.
        const auto store = popup() ? findStore<RatingAppState>(popup()) : nullptr;
        return store ? store->state().feedbackId : -1;
    }

    std::size_t pageRoutes() const
    {
        std::size_t n = 0;
        // Dialogs are not counted, so an open rating popup does not change the number.
        for (const auto& r : window->navigator()->routes())
            n += r.kind == RouteKind::Page ? 1 : 0;
        return n;
    }

    QString topPageScreen() const
    {
        const auto& routes = window->navigator()->routes();
        // Walks from the top of the stack down and passes over dialogs. The first page decides: if
        // it is not a MainScaffold with a page, the answer is empty and lower pages are not tried.
        for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
            if (it->kind != RouteKind::Page)
                continue;
            auto* frame = qobject_cast<MainScaffold*>(it->widget.data());
            return frame && frame->page() ? frame->page()->objectName() : QString();
        }
        return {};
    }
};

TEST_F(MainSocketLeave, OwnLeaveResetsAtOnceSendsLeaveBeforeDisconnectAndGoesHome)
{
    ASSERT_TRUE(joinWithContent());
    const std::size_t pagesBefore = pageRoutes();
    // No event loop runs between this call and the checks after it, so what they see was done
    // inside the call.
    leaveRoomHandler(store, LeaveReason::OwnLeave);
    // Before any event runs: the slices are reset and the caller may still make its move.
    EXPECT_EQ(log->names(), resetWithHome());
    expectLiveSlicesEmpty();
    EXPECT_EQ(store->state().navbarAppState.selectedButton, QStringLiteral("Home"));
    // The move home has not happened yet; it takes a later turn of the event loop.
    EXPECT_EQ(pageRoutes(), pagesBefore);

    ASSERT_TRUE(waitForPeerDisconnect());
    const int left = lineIndex([](const Json& l) { return l.value("got", "") == "leave_room"; });
    const int gone = lineIndex([](const Json& l) { return l.contains("disconnect"); });
    // Without this check an absent leave_room, at -1, would count as coming before the disconnect.
    ASSERT_GE(left, 0);
    // The peer must hear of the leave while the connection is still open; closing first would lose
    // the message and its acknowledgement.
    EXPECT_LT(left, gone);
    // Sent once, with a single empty text as its argument.
    EXPECT_EQ(peer.received("leave_room"), std::vector<Json>{Json::array({""})});

    ASSERT_TRUE(waitUntil([&] { return popup() != nullptr; }));
    test::settleEvents();
    // No reply was set in this test, so 12 is the topic in the peer's standard answer.
    EXPECT_EQ(ratedTopic(), 12);
    // Home takes the place of the class screen, which leaves the stack.
    EXPECT_EQ(pageRoutes(), pagesBefore);
    EXPECT_EQ(topPageScreen(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 0);
    // The acknowledgement reset nothing a second time.
    EXPECT_EQ(log->names(), resetWithHome());
}

TEST_F(MainSocketLeave, CallerThatMovesItselfGetsNoHomePageAndKeepsItsSelection)
{
    ASSERT_TRUE(joinWithContent());
    const std::size_t pagesBefore = pageRoutes();
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    // The same reset as for the own leave, without the selection of Home at the end.
    EXPECT_EQ(log->names(), kReset);
    expectLiveSlicesEmpty();
    ASSERT_TRUE(waitForPeerDisconnect());
    ASSERT_TRUE(waitUntil([&] { return popup() != nullptr; }));
    test::settleEvents();
    // The class screen is still on the stack: with CallerMoves, changing the page is left to the
    // caller.
    EXPECT_EQ(pageRoutes(), pagesBefore);
    EXPECT_EQ(store->state().navbarAppState.selectedButton, QStringLiteral("Calendar"));
}

TEST_F(MainSocketLeave, LeavingSocketIgnoresEventsEmittersAndASecondLeave)
{
    ASSERT_TRUE(joinWithContent());
    // The server talks on before it acknowledges: none of it may refill the reset slices.
    ASSERT_TRUE(peer.setReply(
        "leave_room",
        Json{{"feedBackStatus",
              {{"success", true}, {"isFeedback", true}, {"feedBackTopicId", "1"}}}},
        Json::array(
            {Json::array({"chat_msg_from_server",
                          Json{{"msg", "late"}, {"peerDetails", {{"id", "p2"}, {"name", "M"}}}}}),
             Json::array({"new_peer_joined", Json{{"peer", {{"id", "p5"}}}}})})));
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    sendChatMessage(QStringLiteral("after leaving"));
    // Separates the two leaves: what the log holds at the end comes from the second one.
    log->clear();
    leaveRoomHandler(store, LeaveReason::OwnLeave);
    ASSERT_TRUE(waitForPeerDisconnect());
    // The acknowledgement's handler closes the connection and then decides on the rating: the
    // close reaching the peer is the marker.
    test::settleEvents();
    EXPECT_EQ(popup(), nullptr); // isFeedback was true

    // One leave_room for two calls: the second found the first still under way.
    EXPECT_EQ(peer.received("leave_room").size(), 1u);
    EXPECT_TRUE(peer.received("chat_msg_to_server").empty());
    // The late message and the late peer were sent before the answer that closes the connection.
    // With the close seen, both have been delivered and dropped.
    EXPECT_TRUE(store->state().chatWidgetAppState.chatMessages.empty());
    EXPECT_TRUE(store->state().peersWidgetAppState.allPeers.empty());
    // The second leave found no room: only the recording and solo playback were reset.
    EXPECT_EQ(log->names(), (std::vector<std::string>(7, "other")));
}

TEST_F(MainSocketLeave, WithoutAcknowledgementItDisconnectsAfterItsWait)
{
    ASSERT_TRUE(joinWithContent());
    // A null reply makes the peer take the event without acknowledging it.
    ASSERT_TRUE(peer.setReply("leave_room", nullptr));
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    // The request has to be at the peer before the time without a disconnect means anything.
    ASSERT_TRUE(peer.waitForLine([](const Json& l) { return l.value("got", "") == "leave_room"; }));
    // Kept: only the test's clock ends the wait, and nothing else happens before it does.
    EXPECT_TRUE(test::holdsFor([&] { return peerDisconnects() == 0; }));
    // Moves the test's clock by the whole wait at once, so the test does not take that long in
    // real time.
    time().advance(kLeaveAckWait);
    ASSERT_TRUE(waitForPeerDisconnect());
    test::settleEvents();
    // The rating depends on what the acknowledgement says, so without one no popup opens.
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(MainSocketLeave, RemovalAndEndOfClassLeaveAndGoHome)
{
    // Both events run in the same window, so the second round starts on the home page left by the
    // first.
    for (const char* event : {"kick_out_from_class_from_server", "END_MEET_FROM_SERVER"}) {
        SCOPED_TRACE(event);
        ASSERT_TRUE(joinWithContent());
        // Acts as if an end of the class were pending, so that the event has a flag to take back.
        store->dispatch(chat::UpdateIsClassEnded{true});
        // The count runs on through both rounds, so each waits for one disconnect more than it
        // began with.
        const int disconnects = peerDisconnects();
        const std::size_t pagesBefore = pageRoutes();
        log->clear();
        ASSERT_TRUE(peer.emitToAll(QString::fromLatin1(event), Json::array({Json::object()})));
        ASSERT_TRUE(waitForPeerDisconnect(disconnects + 1));
        ASSERT_TRUE(waitUntil([&] { return popup() != nullptr; }));
        test::settleEvents();

        auto expected = resetWithHome();
        // The pending end is cleared first, before the usual reset starts.
        expected.insert(expected.begin(), "UpdateIsClassEnded");
        EXPECT_EQ(log->names(), expected);
        EXPECT_FALSE(store->state().chatWidgetAppState.isClassEnded);
        expectLiveSlicesEmpty();
        // The first screen and the new home: the class screen gave way, and so did the home
        // the second class was joined from.
        EXPECT_EQ(pageRoutes(), 2u);
        // Traced through: in the first round the start and class screens make 2, and 2 remain. In
        // the second the start, old home and class screens make 3, and the new home takes the
        // place of the upper two.
        EXPECT_LE(pageRoutes(), pagesBefore);
        EXPECT_EQ(topPageScreen(), QStringLiteral("HomeScreen"));
        EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 0);
        // A popup left open would satisfy the next round's wait before its own leave had been
        // acknowledged.
        window->navigator()->removeRouteOf(popup());
        test::settleEvents();
    }
}

TEST_F(MainSocketLeave, AcknowledgementDecidesTheRatingPopup)
{
    // One acknowledgement and the topic the popup must then rate; an empty topic means that no
    // popup may open.
    struct Case {
        const char* what;
        Json feedBackStatus;
        std::int64_t userType; // -1: nobody stored (signed out meanwhile)
        std::optional<std::int64_t> topic;
    };
    // The popup needs everything together: a stored student, success true, isFeedback present and
    // false, and a topic text that is a whole number. "31" gives 31, while "3.5" and "x1" are
    // turned down rather than cut to a number. A missing isFeedback is not read as false.
    const std::vector<Case> cases = {
        {"student", {{"success", true}, {"isFeedback", false}, {"feedBackTopicId", "31"}}, 0, 31},
        {"teacher", {{"success", true}, {"isFeedback", false}, {"feedBackTopicId", "31"}}, 1, {}},
        {"rated already",
         {{"success", true}, {"isFeedback", true}, {"feedBackTopicId", "31"}},
         0,
         {}},
        {"refused", {{"success", false}, {"isFeedback", false}, {"feedBackTopicId", "31"}}, 0, {}},
        {"topic not whole",
         {{"success", true}, {"isFeedback", false}, {"feedBackTopicId", "3.5"}},
         0,
         {}},
        {"topic not a number",
         {{"success", true}, {"isFeedback", false}, {"feedBackTopicId", "x1"}},
         0,
         {}},
        {"flag missing", {{"success", true}, {"feedBackTopicId", "31"}}, 0, {}},
        {"signed out",
         {{"success", true}, {"isFeedback", false}, {"feedBackTopicId", "31"}},
         -1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored profile is what counts here: the user in the app state stays, and the
        // signed-out case still gets no popup.
        if (c.userType < 0)
            platform<KeyValueStore>().remove(QStringLiteral("ulvo_user_profile"));
        else
            storeProfile(user(c.userType));
        // Each case opens a new connection, as the leave before it closed the last. An opened
        // preview is enough for a leave; the class need not be joined.
        ASSERT_TRUE(connectTo());
        ASSERT_TRUE(peer.setReply("leave_room", Json{{"feedBackStatus", c.feedBackStatus}}));
        const int disconnects = peerDisconnects();
        leaveRoomHandler(store, LeaveReason::CallerMoves);
        ASSERT_TRUE(waitForPeerDisconnect(disconnects + 1));
        if (c.topic) {
            ASSERT_TRUE(waitUntil([&] { return popup() != nullptr; }));
            EXPECT_EQ(ratedTopic(), *c.topic);
            // Closed so that the following cases, most of which expect no popup, do not find this
            // one.
            window->navigator()->removeRouteOf(popup());
            test::settleEvents();
        } else {
            // The close reaching the peer is the marker (see above).
            test::settleEvents();
            EXPECT_EQ(popup(), nullptr);
        }
    }
}

TEST_F(MainSocketLeave, LeaveWhileConnectingClosesTheHalfOpenConnection)
{
    // Puts a peer in the list by hand, because without a finished connection the server has not
    // sent any.
    store->dispatch(peers::UpdateAllPeers{{std::make_shared<const PeersDataModel>()}});
    initializeSocketConnections(store, QStringLiteral("room-1"), peer.token());
    // Called straight after the opening, without letting the event loop run, so the connection is
    // still being made.
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    EXPECT_TRUE(store->state().peersWidgetAppState.allPeers.empty());
    // The next class's connection is the only one that joins a preview.
    ASSERT_TRUE(connectTo(QStringLiteral("room-2")));
    ASSERT_TRUE(barrier());
    // The list would begin with room-1 if the abandoned connection had been completed.
    EXPECT_EQ(peer.received("join_room_preview"),
              std::vector<Json>{Json::array({Json{{"roomId", "room-2"}}})});
}

TEST_F(MainSocketLeave, LeaveAfterADropResetsAndGoesHome)
{
    // The console message is the sign used below that the client has noticed the drop. Leaving
    // before that would test an open connection instead.
    test::ConsoleCapture capture;
    ASSERT_TRUE(joinWithContent());
    const std::size_t pagesBefore = pageRoutes();
    ASSERT_TRUE(peer.disconnectAll());
    ASSERT_TRUE(waitUntil([&] { return capture.messages().contains("Disconnected from socket"); }));
    leaveRoomHandler(store, LeaveReason::OwnLeave);
    // A dropped connection still counts as being in a room, so the reset is the full one.
    EXPECT_EQ(log->names(), resetWithHome());
    expectLiveSlicesEmpty();
    // There is no acknowledgement to wait for, and the move home happens all the same.
    ASSERT_TRUE(waitUntil([&] { return topPageScreen() == "HomeScreen"; }));
    EXPECT_EQ(pageRoutes(), pagesBefore);
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 0);
    EXPECT_TRUE(peer.received("leave_room").empty());
}

TEST_F(MainSocketLeave, NoRoomResetsOnlyTheRecordingAndSoloPlayback)
{
    // No connection was opened in this test, so this message belongs to no room and has to outlive
    // the leave.
    store->dispatch(chat::UpdateChatMessages{{ownChatMessage(QStringLiteral("kept"))}});
    log->clear();
    const std::size_t pagesBefore = pageRoutes();
    leaveRoomHandler(store, LeaveReason::OwnLeave);
    // A move home waits for the next turn of the event loop: it would stand once the posted
    // events have run.
    test::settleEvents();
    EXPECT_EQ(pageRoutes(), pagesBefore);
    // These are the last seven entries of kReset; the peers, chat and live video slices are not
    // touched, nor is Home selected.
    EXPECT_EQ(log->names(), (std::vector<std::string>(7, "other")));
    EXPECT_EQ(store->state().chatWidgetAppState.chatMessages.size(), 1u);
}

using MainSocketEndMeet = LiveClassTest;

TEST_F(MainSocketEndMeet, AcknowledgementClosesItsOwnDialogOnly)
{
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(join());
    Navigator* nav = window->navigator();
    const auto endDialog = nav->showDialog(new QWidget);
    // Opened later, so it lies above the end dialog. Closing whatever is on top would take the
    // wrong one.
    const auto other = nav->showDialog(new QWidget);
    endMeetHandler(store, endDialog);
    // The flag is true from the call until the answer comes, and then goes back to false.
    EXPECT_TRUE(store->state().chatWidgetAppState.isClassEnded);
    ASSERT_TRUE(waitUntil([&] { return !store->state().chatWidgetAppState.isClassEnded; }));
    EXPECT_EQ(peer.received("END_MEET_TO_SERVER"), std::vector<Json>{Json::array({""})});
    // The route is found by the handle passed to endMeetHandler(), not by its place in the stack.
    EXPECT_FALSE(nav->contains(endDialog));
    EXPECT_TRUE(nav->contains(other));
}

TEST_F(MainSocketEndMeet, NoSpinnerIsLeftWithoutAConnection)
{
    Navigator* nav = window->navigator();
    const auto dialog = nav->showDialog(new QWidget);
    // Nothing can answer without a socket, so the flag must not be left true when the call
    // returns.
    endMeetHandler(store, dialog); // no socket at all
    EXPECT_FALSE(store->state().chatWidgetAppState.isClassEnded);

    // The connection drops while the end waits for its acknowledgement.
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(peer.setReply("END_MEET_TO_SERVER", nullptr));
    endMeetHandler(store, dialog);
    EXPECT_TRUE(store->state().chatWidgetAppState.isClassEnded);
    // Waits until the request has arrived, so that the drop below hits an end that is really
    // awaiting its answer.
    ASSERT_TRUE(
        peer.waitForLine([](const Json& l) { return l.value("got", "") == "END_MEET_TO_SERVER"; }));
    ASSERT_TRUE(peer.disconnectAll());
    ASSERT_TRUE(waitUntil([&] { return !store->state().chatWidgetAppState.isClassEnded; }));
    // The class was not ended, so the dialog stays open, unlike after an acknowledgement.
    EXPECT_TRUE(nav->contains(dialog));
}

TEST_F(MainSocketEndMeet, LeavingWhileTheEndWaitsClosesItsDialog)
{
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(join());
    // With no acknowledgement coming, the leave is the one thing that can clear the flag and close
    // the dialog.
    ASSERT_TRUE(peer.setReply("END_MEET_TO_SERVER", nullptr));
    Navigator* nav = window->navigator();
    const auto dialog = nav->showDialog(new QWidget);
    endMeetHandler(store, dialog);
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    // Checked without any wait: the leave settles the pending end within its own call.
    EXPECT_FALSE(store->state().chatWidgetAppState.isClassEnded);
    EXPECT_FALSE(nav->contains(dialog));
}

} // namespace
} // namespace ulvo
