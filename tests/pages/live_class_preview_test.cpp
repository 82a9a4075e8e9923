/*
 * Runs the class preview from the record request to the class screen against a test peer that
 * plays both the HTTP server and the live-class socket. Opening a preview requests the class's
 * record; with a good record the socket connects and joins the preview, and "Join class" then
 * joins the room and pushes the class screen. The tests set the peer's replies before they open
 * the page, wait for previewJoined() before they press the button, and pass barrier() before they
 * check that something was not sent. Time-outs and reconnects pass by moving the test clock with
 * time().advance(), not by waiting for them.
 */
#include "navigation/page_moves.h"
#include "pages/common/livestream/live_class_desktop_screen.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "pages/common/livestream/live_peers_list.h"
#include "pages/common/livestream/live_question_answer.h"
#include "pages/common/livestream/peer_list_widget.h"
#include "pages/common/livestream/poll_view_widget.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/livestream/widget/joined_peer_widget.h"
#include "pages/common/livestream/widget/preview_video.h"
#include "socket/mainsocket_fixture.h"
#include "support/fake_clipboard.h"
#include "support/user_actions.h"
#include "widget/button/progress_button.h"
#include "widget/card/list_state_view.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/elided_label.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::waitUntil;

// The record's address for "room-1", which is also the default room of openPreview() and
// classRecord(), so a test that names no room gets matching parts.
const std::string kPreviewPath = "/schedule-live-class/get-details/room-1";

// The socket id is derived from the id, "s1" giving "s-s1", so peers with different ids differ in
// both.
Json peerObject(const std::string& id, const std::string& name, bool teacher = false)
{
    return Json{{"id", id}, {"name", name}, {"socketId", "s-" + id}, {"isTeacher", teacher}};
}

// The values are chosen so that showing them raw is noticed: a topic in mixed case, 24-hour times
// with seconds, markup in the description and six agenda lines that end in "\r\n". The room id
// given here goes into the record alone and may differ from the one the page is opened with.
Json classRecord(const std::string& roomId = "room-1")
{
    return Json{{"data",
                 {{"id", 5},
                  {"roomId", roomId},
                  {"scheduledStartTime", "09:30:00"},
                  {"scheduledEndTime", "14:45:00"},
                  {"mentorName", "Dr. Rao"},
                  {"classStatus", "ONGOING"},
                  {"LiveClassRoomDetail",
                   {{"topicName", "newton's LAWS"},
                    {"description", "Forces & <b>motion</b>"},
                    {"agenda", "Inertia\r\nForce\r\nAction\r\nReaction\r\nFriction\r\nQuiz"}}},
                  {"LiveClassRoomRecordings",
                   {{{"tpStreamId", "tp-1"},
                     {"rtmp_url", "rtmp://live.example/app"},
                     {"stream_key", "sk-secret-123"}}}}}}};
}

// The class preview pushed above the home page, as a class card's tap pushes it, with the
// class record and the live-class server at the test peer.
class PreviewScreenTest : public test::LiveClassTest {
protected:
    // May be called again while an earlier preview is open: the new screen then lies above the old
    // one, which keeps its widgets and its state in the store.
    LiveClassPreviewScreen* openPreview(const QString& roomId = QStringLiteral("room-1"))
    {
        auto* screen = new LiveClassPreviewScreen(roomId);
        pushWithoutAnimation(window->navigator(), screen);
        test::settleEvents();
        return screen;
    }

    // Waits until the class's socket has joined the preview.
    bool previewJoined()
    {
        // Looks for the action in the store's log, where it stays once recorded. A test that opens
        // a second preview has to clear the log first, or this returns at once on the first
        // preview's entry.
        return waitUntil([&] { return log->contains(typeid(peers::UpdateAllPeers)); });
    }

    // Counts the peer's report lines that carry the key, whatever its value, for instance
    // "connection" or "dropped".
    int linesWith(const char* key) const
    {
        int n = 0;
        for (const Json& l : peer.lines())
            n += l.contains(key) ? 1 : 0;
        return n;
    }

    // Counts the HTTP requests for the path. The "http" key sets request lines apart from other
    // lines that might carry a path.
    int recordRequests(const std::string& path = kPreviewPath) const
    {
        int n = 0;
        for (const Json& l : peer.lines())
            n += l.contains("http") && l.value("path", "") == path ? 1 : 0;
        return n;
    }

    // Gives the kind of the last toast in the visible list, or an empty string when there is none,
    // so that a missing toast fails the comparison rather than the access.
    QString toastKindOfLast() const
    {
        const auto labels = ToastHost::of(window->app)->visibleToasts();
        return labels.empty() ? QString() : labels.back()->property("kind").toString();
    }

    // Puts the fake in the clipboard's place for the lifetime of the fixture. clipboard() gives
    // access to it, so a test can read the content and the number of writes.
    test::ScopedLayer<Clipboard> clipboardLayer{std::make_unique<test::FakeClipboard>()};
    test::FakeClipboard& clipboard() { return clipboardLayer.as<test::FakeClipboard>(); }
};

TEST_F(PreviewScreenTest, ShowsTheEmptyRecordUntilTheClassArrivesThenItsFacts)
{
    // The last argument makes the peer hold the reply until releaseHttp(), which leaves time to
    // look at the page while the record is still on its way.
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord(), true));
    test::ConsoleCapture console;
    LiveClassPreviewScreen* screen = openPreview();
    LiveClassPreviowWidget* column = screen->detailColumn();
    EXPECT_TRUE(console.contains(QStringLiteral("enter liveclass preview")));
    EXPECT_TRUE(console.contains(QStringLiteral("enter preview page preview")));
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
    EXPECT_EQ(screen->video()->text(), QStringLiteral("Live Streaming..."));
    EXPECT_EQ(column->heading()->title(), QStringLiteral("Live Session"));

    // The first preview of a run: the empty record.
    EXPECT_EQ(column->topicLabel()->text(), QString());
    // Start and end each fall back to "No Data", and the dash between them stays.
    EXPECT_EQ(column->timeLabel()->text(), QStringLiteral("No Data - No Data"));
    EXPECT_EQ(column->mentorLabel()->text(), QString());
    EXPECT_EQ(column->descriptionLabel()->text(), QString());
    EXPECT_TRUE(column->agenda()->showsNoData());
    EXPECT_TRUE(column->credentials()->isHidden()); // a student
    EXPECT_TRUE(column->joinedPeers()->mentors()->showsEmptyText());

    ASSERT_TRUE(peer.releaseHttp("GET", kPreviewPath));
    // The preview is joined after the record has come, so from here on the labels hold the
    // record's facts.
    ASSERT_TRUE(previewJoined());
    // The first letter is raised and the rest lowered: "newton's LAWS" becomes "Newton's laws".
    EXPECT_EQ(column->topicLabel()->text(), QStringLiteral("Newton's laws"));
    // 14:45:00 becomes 02:45 PM: twelve-hour time, two digits for the hour, no seconds.
    EXPECT_EQ(column->timeLabel()->text(), QStringLiteral("09:30 AM - 02:45 PM"));
    EXPECT_EQ(column->mentorLabel()->text(), QStringLiteral("Dr. Rao"));
    EXPECT_EQ(column->descriptionLabel()->text(), QStringLiteral("Forces & <b>motion</b>"));
    EXPECT_EQ(column->descriptionLabel()->textFormat(), Qt::PlainText);
    // Four of the six lines are shown. The comparison is exact, so a carriage return left over
    // from "\r\n" would fail it too.
    EXPECT_EQ(column->agenda()->shownLines(),
              (QStringList{"Inertia", "Force", "Action", "Reaction"}));
    EXPECT_TRUE(column->credentials()->isHidden()) << "a student has no credential rows";
    // The record does carry both values. For a student they are not merely hidden: the labels
    // never receive them.
    EXPECT_EQ(column->rtmpText()->text(), QString());
    EXPECT_EQ(column->streamKeyText()->text(), QString());

    // Nobody in the room yet.
    JoinedPeerWidget* peers = column->joinedPeers();
    EXPECT_TRUE(peers->mentors()->showsEmptyText());
    EXPECT_EQ(peers->mentors()->emptyText(), QStringLiteral("No mentors joined..."));
    EXPECT_TRUE(peers->students()->showsEmptyText());
    EXPECT_EQ(peers->students()->emptyText(), QStringLiteral("No students joined..."));
    EXPECT_EQ(peer.received("join_room_preview"),
              std::vector<Json>{Json::array({Json{{"roomId", "room-1"}}})});
    EXPECT_EQ(screen->video()->text(), QStringLiteral("Live Streaming..."));
}

TEST_F(PreviewScreenTest, ATeachersCredentialRowsCopyWithTheToastEvenWhenEmpty)
{
    // Has to come before the page opens, so that the column is built for this user; with it the
    // credential rows are shown, unlike in the test above.
    store->dispatch(userdata::UpdateUserData{user(1)});
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    test::ConsoleCapture console;
    LiveClassPreviowWidget* column = openPreview()->detailColumn();
    ASSERT_TRUE(previewJoined());
    ASSERT_FALSE(column->credentials()->isHidden());
    EXPECT_EQ(column->rtmpText()->text(), QStringLiteral("rtmp://live.example/app"));
    EXPECT_EQ(column->streamKeyText()->text(), QStringLiteral("sk-secret-123"));
    EXPECT_EQ(column->rtmpText()->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(column->rtmpText(), Qt::LeftButton);
    EXPECT_EQ(clipboard().content, QStringLiteral("rtmp://live.example/app"));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Text copied to clipboard!")});
    EXPECT_EQ(toastKindOfLast(), QStringLiteral("success"));
    QTest::mouseClick(column->streamKeyText(), Qt::LeftButton);
    EXPECT_EQ(clipboard().content, QStringLiteral("sk-secret-123"));
    // Two clicks, two writes. The content alone would not show a click that wrote twice.
    EXPECT_EQ(clipboard().writes, 2);

    // A class without a recording entry: both rows empty, and a tap still copies and says so.
    const std::string bare = "/schedule-live-class/get-details/room-2";
    Json record = classRecord("room-2");
    // Removes the whole entry and not just its fields, so the column has to cope with a record
    // that has no recordings at all.
    record["data"].erase("LiveClassRoomRecordings");
    ASSERT_TRUE(peer.serveHttp("GET", bare, 200, record));
    // Drops the first preview's join from the log; without this the next previewJoined() would
    // return before the second record has arrived.
    log->clear();
    LiveClassPreviowWidget* second = openPreview(QStringLiteral("room-2"))->detailColumn();
    ASSERT_TRUE(previewJoined());
    ASSERT_FALSE(second->credentials()->isHidden());
    EXPECT_EQ(second->rtmpText()->text(), QString());
    EXPECT_EQ(second->streamKeyText()->text(), QString());
    // The earlier toasts may still be listed, so the new one is counted against the number before
    // the click.
    const int before = toasts().size();
    QTest::mouseClick(second->streamKeyText(), Qt::LeftButton);
    // The count is what proves the copy here: the content is empty, which a clipboard never
    // written to could show as well.
    EXPECT_EQ(clipboard().writes, 3);
    EXPECT_EQ(clipboard().content, QString());
    EXPECT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(toasts().back(), QStringLiteral("Text copied to clipboard!"));

    // The capture began before the first page opened, so it covers the loading, the copying and
    // the second class. A part of the key is searched for, which finds a shortened key as well.
    for (const QString& line : console.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("sk-secret"))) << line.toStdString();
}

TEST_F(PreviewScreenTest, ThePeerStripsFollowTheRoom)
{
    const Json inRoom = Json::array({
        peerObject("s1", "asha"),
        peerObject("t1", "meera", true),
        peerObject("s2", "bala"),
        peerObject("s3", "chan"),
        peerObject("t2", "nikhil", true),
        peerObject("s4", "dev"),
        peerObject("s5", "esha"),
    });
    // This reply to the preview's join is where the page gets its first list of peers, so it must
    // be set before the page opens. Mentors and students are mixed to show that each strip picks
    // its own and keeps the room's order.
    ASSERT_TRUE(peer.setReply("join_room_preview", Json{{"success", true}, {"peers", inRoom}}));
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    JoinedPeerWidget* panel = openPreview()->detailColumn()->joinedPeers();
    ASSERT_TRUE(previewJoined());
    EXPECT_EQ(panel->mentors()->tileTexts(), (QStringList{"M", "N"}));
    // Five students: three tiles with initials, then "+2" for the other two.
    EXPECT_EQ(panel->students()->tileTexts(), (QStringList{"A", "B", "C", "+2"}));
    EXPECT_FALSE(panel->mentors()->showsEmptyText());

    ASSERT_TRUE(peer.emitToAll(QStringLiteral("peer_leave"),
                               Json::array({Json{{"peerLeaved", peerObject("s2", "bala")}}})));
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("new_peer_joined"),
                               Json::array({Json{{"peer", peerObject("t3", "om", true)}}})));
    // The two emits return before the client has handled them; the barrier lets both reach the
    // store and the strips before they are read.
    ASSERT_TRUE(barrier());
    // Bala's tile goes, Dev moves up into the third place, and of the four students left one is
    // counted as "+1".
    EXPECT_EQ(panel->students()->tileTexts(), (QStringList{"A", "C", "D", "+1"}));
    EXPECT_EQ(panel->mentors()->tileTexts(), (QStringList{"M", "N", "O"}));
}

TEST_F(PreviewScreenTest, UnderTheClassScreenThePeerStripsWaitAndCatchUpWhenShownAgain)
{
    ASSERT_TRUE(peer.setReply(
        "join_room_preview",
        Json{{"success", true},
             {"peers", Json::array({peerObject("t1", "meera", true), peerObject("s1", "asha")})}}));
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    LiveClassPreviewScreen* preview = openPreview();
    ASSERT_TRUE(previewJoined());
    JoinedPeerWidget* panel = preview->detailColumn()->joinedPeers();
    QTest::mouseClick(preview->detailColumn()->joinButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));
    ASSERT_TRUE(barrier());
    // The preview is still on the stack, but covered. Being not visible is the state in which the
    // strips stop following the room, so the test is void without it.
    ASSERT_FALSE(panel->isVisible());
    // Asha and the user who joined.
    const QStringList students = panel->students()->tileTexts();
    EXPECT_EQ(students, (QStringList{"A", "A"}));
    EXPECT_EQ(panel->mentors()->tileTexts(), QStringList{"M"});

    // A crowd joins while the class screen is on top: its own list follows it, the strips
    // under it do not.
    for (const char* name : {"bala", "chan", "dev", "esha"}) {
        const std::string id = std::string("s-") + name;
        ASSERT_TRUE(peer.emitToAll(QStringLiteral("new_peer_joined"),
                                   Json::array({Json{{"peer", peerObject(id, name)}}})));
    }
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("new_peer_joined"),
                               Json::array({Json{{"peer", peerObject("t2", "nikhil", true)}}})));
    ASSERT_TRUE(barrier());
    auto* classScreen =
        window->navigator()->routes().back().widget->findChild<LiveClassDesktopScreen*>();
    ASSERT_NE(classScreen, nullptr);
    auto* sideList = qobject_cast<PeerRowsList*>(classScreen->sidebar()->content());
    ASSERT_NE(sideList, nullptr);
    // Eight rows: Meera, Asha, the user, the four who came in the loop and Nikhil. It proves that
    // the news reached the client, so the unchanged strips below are held back and not merely
    // late.
    ASSERT_TRUE(waitUntil([&] { return sideList->rowCount() == 8; }));
    EXPECT_EQ(panel->students()->tileTexts(), students);
    EXPECT_EQ(panel->mentors()->tileTexts(), QStringList{"M"});

    // The class screen taken off the stack: the preview shows the room as it is now.
    ASSERT_TRUE(window->navigator()->popPage());
    test::settleEvents();
    ASSERT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
    // Six students by now: Asha, the user and Bala as tiles, and "+3" for Chan, Dev and Esha.
    // Nothing was sent after the pop, so this comes from the store's present state.
    EXPECT_EQ(panel->students()->tileTexts(), (QStringList{"A", "A", "B", "+3"}));
    EXPECT_EQ(panel->mentors()->tileTexts(), (QStringList{"M", "N"}));

    // And follows it again.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("peer_leave"),
                               Json::array({Json{{"peerLeaved", peerObject("s1", "asha")}}})));
    ASSERT_TRUE(barrier());
    // Asha's tile goes. The "A" that is left is the user, and five students make three tiles and
    // "+2".
    EXPECT_EQ(panel->students()->tileTexts(), (QStringList{"A", "B", "C", "+2"}));
}

TEST_F(PreviewScreenTest, TwoQuickTapsJoinOnceWithTheSlicesRoomAndPushOneClassScreen)
{
    // The record names the room as the server knows it; the page was opened with another id.
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord("class-77")));
    LiveClassPreviewScreen* screen = openPreview();
    ASSERT_TRUE(previewJoined());
    QPushButton* join = screen->detailColumn()->joinButton();
    EXPECT_EQ(join->text(), QStringLiteral("Join class"));
    EXPECT_EQ(join->height(), 39);
    // The second click follows with no event handling in between, as in a fast double tap: the
    // class screen is not there yet to cover the button.
    QTest::mouseClick(join, Qt::LeftButton);
    QTest::mouseClick(join, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));
    // A second join would reach the peer after the first, perhaps after the screen has opened. The
    // barrier gives it the time to show up before the joins are counted.
    ASSERT_TRUE(barrier());

    const auto joins = peer.received("join_room");
    ASSERT_EQ(joins.size(), 1u);
    // The first join's first argument. The id must come from the record, since the page itself was
    // opened with "room-1".
    EXPECT_EQ(joins[0][0]["roomId"], "class-77");
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 1);
    const auto& routes = window->navigator()->routes();
    // Guards the index size() - 2 below.
    ASSERT_GE(routes.size(), 2u);
    EXPECT_TRUE(routes[routes.size() - 2].widget->findChild<LiveClassPreviewScreen*>() == screen)
        << "the class screen lies right above the preview";
}

TEST_F(PreviewScreenTest, ARefusedJoinShowsTheServersTextAndStaysForAnotherTry)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    // A reply that does arrive but refuses: the server's own text is shown, where a join without
    // any answer gets the client's wording.
    ASSERT_TRUE(peer.setReply("join_room", Json{{"success", false}, {"errMsg", "Class is full"}}));
    QPushButton* join = openPreview()->detailColumn()->joinButton();
    ASSERT_TRUE(previewJoined());
    QTest::mouseClick(join, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return toasts().contains(QStringLiteral("Class is full")); }));
    EXPECT_EQ(toastKindOfLast(), QStringLiteral("error"));
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
    EXPECT_TRUE(join->isEnabled());

    // Replaces the refusal for the next join, so the second press on the same button succeeds.
    ASSERT_TRUE(peer.setReply("join_room", Json{{"success", true},
                                                {"selfDetails", peerObject("7", "Asha")},
                                                {"leaderBoardData", Json::array()}}));
    QTest::mouseClick(join, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));
    EXPECT_EQ(peer.received("join_room").size(), 2u);
}

// A join the server never answers: "Join class" waits with its indicator for the connection's
// time-out, says so and then joins on the next press.
TEST_F(PreviewScreenTest, AJoinNeverAnsweredWaitsWithAnIndicatorThenGivesUpAndJoinsAgain)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    // A null reply means that the peer takes the event and never acknowledges it, so the join can
    // end through the client's time-out alone.
    ASSERT_TRUE(peer.setReply("join_room", nullptr));
    QPushButton* join = openPreview()->detailColumn()->joinButton();
    ASSERT_TRUE(previewJoined());
    QTest::mouseClick(join, Qt::LeftButton);
    // Makes sure that the join is at the server and waiting for its answer before the indicator is
    // looked at.
    ASSERT_TRUE(peer.waitForLine([](const Json& l) { return l.value("got", "") == "join_room"; }));
    auto* waiting = qobject_cast<ProgressButton*>(join);
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->isLoading()) << "the wait shows";
    QTest::mouseClick(join, Qt::LeftButton); // sends nothing: counted at the second join below
    test::settleEvents();

    // Moves the test clock by the whole bound at once, so the join's time-out fires without a real
    // wait.
    time().advance(BuildSettings::current().socketConnectTimeout);
    ASSERT_TRUE(waitUntil([&] {
        return toasts().contains(QStringLiteral("Could not join the class, please try again"));
    }));
    EXPECT_EQ(toastKindOfLast(), QStringLiteral("error"));
    EXPECT_FALSE(waiting->isLoading());
    EXPECT_TRUE(join->isEnabled());
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));

    ASSERT_TRUE(peer.setReply("join_room", Json{{"success", true},
                                                {"selfDetails", peerObject("7", "Asha")},
                                                {"leaderBoardData", Json::array()}}));
    QTest::mouseClick(join, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));
    // The first press and the last. The press made while the button was loading would have been a
    // third.
    EXPECT_EQ(peer.received("join_room").size(), 2u);
}

TEST_F(PreviewScreenTest, JoinBeforeTheRecordHasArrivedSendsNothing)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord(), true));
    LiveClassPreviewScreen* screen = openPreview();
    // The press has to fall between the request and its answer, so the request must have reached
    // the peer first.
    ASSERT_TRUE(
        peer.waitForLine([](const Json& l) { return l.value("path", "") == kPreviewPath; }));
    QTest::mouseClick(screen->detailColumn()->joinButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_TRUE(peer.releaseHttp("GET", kPreviewPath));
    ASSERT_TRUE(previewJoined());
    ASSERT_TRUE(barrier());
    // The complete list of events: the early press was neither sent nor kept back to be sent once
    // the record had arrived.
    EXPECT_EQ(peer.receivedEventNames(), std::vector<std::string>{"join_room_preview"});
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
}

TEST_F(PreviewScreenTest, ARecordWith201WarnsAndOpensNoSocket)
{
    // The body is a valid record, so the status alone decides: a 201 is not taken as the record,
    // and the toast is a warning, where the 500 in the next test gives an error.
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 201, classRecord()));
    LiveClassPreviowWidget* column = openPreview()->detailColumn();
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Some issue, please try again")});
    EXPECT_EQ(toastKindOfLast(), QStringLiteral("warning"));
    EXPECT_EQ(column->mentorLabel()->text(), QString());
    EXPECT_TRUE(column->loadState()->failedLine()->isVisible());
    EXPECT_FALSE(column->joinButton()->isEnabled());
    QTest::mouseClick(column->joinButton(), Qt::LeftButton);
    test::settleEvents();
    // Neither kind of connection line has reached the peer, so the attempt was not merely refused
    // or closed again.
    EXPECT_EQ(linesWith("connection"), 0);
    EXPECT_EQ(linesWith("engineConnection"), 0);
}

// A class whose record failed says so where its facts would be, and offers no join: the facts on
// show would be another class's, and no connection of its own was opened.
TEST_F(PreviewScreenTest, AFailedRecordShowsTheFailureLineAndAJoinThatCannotBePressed)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    openPreview();
    // The first class is loaded completely, so the store holds its facts and its open connection
    // when the second class fails.
    ASSERT_TRUE(previewJoined());
    const std::string second = "/schedule-live-class/get-details/room-2";
    ASSERT_TRUE(peer.serveHttp("GET", second, 500, Json{{"error", "down"}}));

    LiveClassPreviowWidget* column = openPreview(QStringLiteral("room-2"))->detailColumn();
    ASSERT_TRUE(waitUntil(
        [&] { return toasts().contains(QStringLiteral("Some issue, please try again")); }));
    EXPECT_EQ(toastKindOfLast(), QStringLiteral("error"));
    QLabel* failed = column->loadState()->failedLine();
    EXPECT_TRUE(failed->isVisible());
    EXPECT_EQ(failed->text(), QStringLiteral("Could not load. Check your connection."));
    // The store still has the first class's topic, so a column that simply showed the store would
    // present it under the second class.
    EXPECT_FALSE(column->topicLabel()->isVisible()) << "not the facts of the class before";
    EXPECT_FALSE(column->joinedPeers()->isVisible());
    EXPECT_TRUE(column->joinButton()->isVisible());
    EXPECT_FALSE(column->joinButton()->isEnabled());
    QTest::mouseClick(column->joinButton(), Qt::LeftButton);
    test::settleEvents();
    // The earlier class's connection is still there to carry a wrong join, so the barrier has to
    // pass before the absence of one counts.
    ASSERT_TRUE(barrier());
    EXPECT_TRUE(peer.received("join_room").empty());
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
}

// The slice still holds the class previewed before, and its connection: "Join class" on a class
// whose own record failed, or has not come yet, joins neither.
TEST_F(PreviewScreenTest, JoinOnAClassWithoutItsRecordNeverJoinsTheClassPreviewedBefore)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    openPreview();
    ASSERT_TRUE(previewJoined());
    const std::string second = "/schedule-live-class/get-details/room-2";
    const std::string third = "/schedule-live-class/get-details/room-3";
    // The two ways of being without a record: room-2 is refused outright, and room-3 stays
    // unanswered until the end of the test.
    ASSERT_TRUE(peer.serveHttp("GET", second, 500, Json{{"error", "down"}}));
    ASSERT_TRUE(peer.serveHttp("GET", third, 200, classRecord("room-3"), true));

    QPushButton* failed = openPreview(QStringLiteral("room-2"))->detailColumn()->joinButton();
    ASSERT_TRUE(waitUntil(
        [&] { return toasts().contains(QStringLiteral("Some issue, please try again")); }));
    QTest::mouseClick(failed, Qt::LeftButton);
    test::settleEvents();
    QPushButton* waiting = openPreview(QStringLiteral("room-3"))->detailColumn()->joinButton();
    // The record is on its way and held by the peer, so the press below meets a class that is
    // neither loaded nor failed.
    ASSERT_TRUE(peer.waitForLine([&](const Json& l) { return l.value("path", "") == third; }));
    QTest::mouseClick(waiting, Qt::LeftButton);
    test::settleEvents();
    ASSERT_TRUE(barrier());
    EXPECT_TRUE(peer.received("join_room").empty());
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
    // Let go after the checks, since a record for room-3 would have made the join legitimate.
    ASSERT_TRUE(peer.releaseHttp("GET", third));
}

// "Join class" pressed while the connection is being made again: the preview says so, and the
// press waits with the join's indicator, for the connection to come back and the server to
// answer, within the join's time-out.
class PreviewJoinWhileReconnecting : public PreviewScreenTest,
                                     public ::testing::WithParamInterface<bool> {};

TEST_P(PreviewJoinWhileReconnecting, WaitsWithTheIndicatorWithinTheJoinsBound)
{
    using namespace std::chrono_literals;
    // True: the server comes back and the waiting press goes through. False: it stays away and the
    // press runs into its bound.
    const bool comesBack = GetParam();
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    LiveClassPreviowWidget* column = openPreview()->detailColumn();
    ProgressButton* join = column->joinButton();
    ASSERT_TRUE(previewJoined());
    peer.stop();
    // The client notices the drop some time after the peer has stopped. A press before that would
    // be an ordinary join on a connection believed to be up.
    ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
    ASSERT_TRUE(test::click(join));
    EXPECT_TRUE(join->isLoading()) << "the press waits";
    // Found by its object name; null means that the column has no such bar at all.
    auto* lost = column->findChild<QLabel*>(QStringLiteral("ConnectionLostBar"));
    ASSERT_TRUE(lost) << "the preview says nothing of the connection";
    EXPECT_TRUE(lost->isVisible());
    EXPECT_EQ(lost->text(), QStringLiteral("Connection lost, reconnecting..."));
    // Whole, inside the column: it lets the mouse through, so it is measured, not clicked.
    const QRect shown(lost->mapTo(column, QPoint()), lost->size());
    EXPECT_TRUE(column->rect().contains(shown));
    // The text's width in its own font must fit the label, or part of the sentence would be
    // missing on screen.
    EXPECT_LE(lost->fontMetrics().horizontalAdvance(lost->text()), lost->contentsRect().width());

    if (comesBack) {
        ASSERT_TRUE(peer.restart());
        // Enough for the first reconnect attempt to come due, while the join is still within its
        // bound.
        time().advance(1500ms);
        ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));
        // The peer's record starts anew with the restart, so these are the new connection's
        // events: first the preview is joined again, then the press that waited goes out, once.
        EXPECT_EQ(peer.receivedEventNames(),
                  (std::vector<std::string>{"join_room_preview", "join_room"}));
        return;
    }
    // The clock has not moved since the press, so advancing by the whole bound lands exactly on
    // its end.
    time().advance(BuildSettings::current().socketConnectTimeout);
    ASSERT_TRUE(waitUntil([&] {
        return toasts().contains(QStringLiteral("Could not join the class, please try again"));
    }));
    EXPECT_FALSE(join->isLoading());
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
}

// Bool() yields false and true, and the lambda turns them into the readable test names StaysDown
// and ComesBack.
INSTANTIATE_TEST_SUITE_P(ConnectionBackOrNot, PreviewJoinWhileReconnecting, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ComesBack" : "StaysDown"; });

// "Join class" pressed while the connection keeps coming up and dropping at once: the join goes
// out on every connection made, keeps its indicator across the drops, and ends with its word
// when its bound passes.
TEST_F(PreviewScreenTest, AJoinWhileTheConnectionKeepsDroppingWaitsWithinItsBoundAndSaysSo)
{
    using namespace std::chrono_literals;
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    // With no answer to the join, nothing but the bound can end the wait, however many connections
    // are made.
    ASSERT_TRUE(peer.setReply(QStringLiteral("join_room"), nullptr));
    LiveClassPreviowWidget* column = openPreview()->detailColumn();
    ProgressButton* join = column->joinButton();
    ASSERT_TRUE(previewJoined());
    // Each connection made from now on is closed once it has sent its preview join and its join.
    ASSERT_TRUE(peer.dropEachConnection(2));
    // Closes the present connection. The rule set just before applies to those that follow, so it
    // has to be in place before the client reconnects.
    ASSERT_TRUE(peer.run(Json{{"cmd", "close"}}));
    ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
    ASSERT_TRUE(test::click(join));
    EXPECT_TRUE(join->isLoading());

    // Sums up the time spent since the press: after three rounds 4500 ms. The rest of the bound is
    // worked out from it below.
    std::chrono::milliseconds waited{0};
    for (std::size_t round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // The next attempt, within its first back-off.
        time().advance(1500ms);
        waited += 1500ms;
        // One more drop in each round shows that a new connection was really made and closed. The
        // next wait makes sure that the client knows of it before the clock moves again.
        ASSERT_TRUE(waitUntil([&] { return linesWith("dropped") == int(round); }));
        ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
        // One join for each connection so far: it is sent again after a drop, but not twice on the
        // same connection.
        EXPECT_EQ(peer.received(QStringLiteral("join_room")).size(), round);
        EXPECT_TRUE(join->isLoading()) << "the join still waits";
        EXPECT_FALSE(
            toasts().contains(QStringLiteral("Could not join the class, please try again")));
    }

    // What is left of the bound counted from the press, that is the time-out less 4500 ms. If a
    // reconnect started the bound afresh, the toast would not come yet.
    time().advance(BuildSettings::current().socketConnectTimeout - waited);
    ASSERT_TRUE(waitUntil([&] {
        return toasts().contains(QStringLiteral("Could not join the class, please try again"));
    }));
    EXPECT_FALSE(join->isLoading());
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));
    // Ends the dropping set up by dropEachConnection().
    ASSERT_TRUE(peer.keepConnections());
}

// The server took a join but its answer came too late: giving up leaves the room on the server
// as a leave does, and the preview follows the room again. A poll sent meanwhile counts from
// its arrival, not from when the class screen opens.
TEST_F(PreviewScreenTest, AJoinGivenUpOnLeavesTheRoomAndAPollCountsFromItsArrival)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    // Unlike a null reply, the answer is kept at the peer and can still be delivered later, so the
    // server counts the user as joined while the client waits.
    ASSERT_TRUE(peer.holdAcks(QStringLiteral("join_room")));
    QPushButton* join = openPreview()->detailColumn()->joinButton();
    ASSERT_TRUE(previewJoined());
    ASSERT_TRUE(test::click(join));
    ASSERT_TRUE(peer.waitForLine([](const Json& l) { return l.value("got", "") == "join_room"; }));
    // Sent while the join hangs, with 30 seconds to answer. The clock has not moved yet, so the
    // poll arrives at the very start of the wait.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data",
                                                  {{"correctAnswers", {"A"}},
                                                   {"noOfOptions", 4},
                                                   {"questionNo", 1},
                                                   {"time", 30},
                                                   {"questionId", "q-1"},
                                                   {"type", "mcq"}}}}})));
    // The poll must be in the store before the clock is advanced; if it came in afterwards, its
    // time would count from the end of the wait.
    ASSERT_TRUE(waitUntil([this] {
        return !store->state().chatWidgetAppState.questionFromServer->correctAnswers.isEmpty();
    }));

    time().advance(BuildSettings::current().socketConnectTimeout);
    ASSERT_TRUE(waitUntil([&] {
        return toasts().contains(QStringLiteral("Could not join the class, please try again"));
    }));
    EXPECT_TRUE(peer.waitForLine([](const Json& l) { return l.value("got", "") == "leave_room"; }));
    EXPECT_TRUE(waitUntil([this] { return peer.received("join_room_preview").size() == 2; }));
    // The order matters: the room is left before the preview is joined again, so that the leave
    // cannot undo the new preview join.
    EXPECT_EQ(peer.receivedEventNames(),
              (std::vector<std::string>{"join_room_preview", "join_room", "leave_room",
                                        "join_room_preview"}));
    // The late answer opens nothing.
    ASSERT_TRUE(peer.answerHeld(QStringLiteral("join_room")));
    // Gives the late answer time to be handled, since a class screen opened by it would appear
    // only after the call above has returned.
    ASSERT_TRUE(barrier());
    EXPECT_EQ(window->shownScreen(), QStringLiteral("LiveClassPreviewScreen"));

    ASSERT_TRUE(test::click(join));
    ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));
    auto* polls = window->navigator()->findChild<PollViewWidget*>();
    ASSERT_TRUE(polls);
    // The poll's card is built on the class screen from what the store already holds; the peer
    // does not send the question again.
    ASSERT_TRUE(waitUntil([polls] { return polls->card() != nullptr; }));
    test::settleEvents();
    time().advance(std::chrono::milliseconds(0)); // the card's first frame
    // The time-out in whole seconds. Were it 20000 ms, waited would be 20 and the card would show
    // "10 s" of the 30, although the class screen has only just opened.
    const int waited = int(BuildSettings::current().socketConnectTimeout.count() / 1000);
    EXPECT_EQ(polls->card()->timeText(), QStringLiteral("%1 s").arg(30 - waited));
}

TEST_F(PreviewScreenTest, AClassJoinedAgainAfterADropNamesTheRoomAsItsRecordDoes)
{
    using namespace std::chrono_literals;
    // The record names the room as the server knows it; the page was opened with another id.
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord("class-77")));
    QPushButton* join = openPreview()->detailColumn()->joinButton();
    ASSERT_TRUE(previewJoined());
    QTest::mouseClick(join, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->shownScreen() == "LiveClassDesktopScreen"; }));

    peer.stop();
    ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
    ASSERT_TRUE(peer.restart());
    time().advance(1500ms);
    // Nobody presses the button this time: the client sends the join by itself once the connection
    // is back.
    ASSERT_TRUE(waitUntil([&] { return !peer.received("join_room").empty(); }));
    // The room id has to be the one the class was joined with. Falling back on the page's "room-1"
    // would join another room after a drop than before it.
    EXPECT_EQ(peer.received("join_room")[0][0]["roomId"], "class-77");
}

TEST_F(PreviewScreenTest, ResizingAcross600MovesTheSameColumnWithoutLoadingAgain)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    // Guarded pointers, because the resizes below must keep these very widgets. If one were
    // replaced, its pointer would turn null instead of dangling.
    QPointer<LiveClassPreviewScreen> screen = openPreview();
    ASSERT_TRUE(previewJoined());
    QPointer<LiveClassPreviowWidget> column = screen->detailColumn();
    EXPECT_TRUE(screen->isWideArrangement());
    // Wide, the video has a fixed height of 700 and shares the width with the column, about 2.33
    // to 1; the tolerance leaves room for whole pixels and spacing.
    EXPECT_EQ(screen->video()->height(), 700);
    // 7 parts of the width to the video, 3 to the column.
    EXPECT_NEAR(double(screen->video()->width()) / column->width(), 7.0 / 3.0, 0.1);

    // Below 600: the video shrinks to a height of 200 and the column moves beneath it.
    window->resize(500);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isWideArrangement());
    EXPECT_EQ(screen->video()->height(), 200);
    EXPECT_EQ(screen->detailColumn(), column.data());
    EXPECT_GE(column->y(), screen->video()->geometry().bottom()) << "the column under the video";
    window->resize(1000);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isWideArrangement());
    EXPECT_EQ(screen->detailColumn(), column.data());
    EXPECT_EQ(column->mentorLabel()->text(), QStringLiteral("Dr. Rao"));

    // A second request, connection or join caused by a resize could still be on its way, so the
    // barrier comes before the counts of one.
    ASSERT_TRUE(barrier());
    EXPECT_EQ(recordRequests(), 1);
    EXPECT_EQ(linesWith("connection"), 1);
    EXPECT_EQ(peer.received("join_room_preview").size(), 1u);
}

TEST_F(PreviewScreenTest, ARecordArrivingAfterTheUserLeftOpensNoConnection)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord(), true));
    test::ConsoleCapture console;
    openPreview();
    // The request must be out before the page is left, or there would be no late answer to deal
    // with.
    ASSERT_TRUE(
        peer.waitForLine([](const Json& l) { return l.value("path", "") == kPreviewPath; }));
    ASSERT_TRUE(window->navigator()->popPage()); // back to the home page
    test::settleEvents();
    ASSERT_TRUE(peer.releaseHttp("GET", kPreviewPath));
    // This message tells that the late answer did reach the client and was set aside. Without the
    // wait, the checks below would pass simply because nothing had arrived yet.
    ASSERT_TRUE(waitUntil([&] { return console.contains("outdated request"); }));
    test::settleEvents();
    // The store keeps the empty record, so the next preview does not begin with the facts of a
    // class the user has left.
    EXPECT_TRUE(store->state().previewDataAppState.previewData->mentorName.isEmpty());
    EXPECT_EQ(linesWith("connection"), 0);
    EXPECT_TRUE(toasts().isEmpty());
}

} // namespace
} // namespace ulvo
