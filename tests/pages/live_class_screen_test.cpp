/*
 * Drives the live-class screen of a Qt client end to end under GoogleTest, with real widgets in a
 * real window, a controllable test peer as the live-class server and a fake HTTP backend as the
 * video service. ClassScreenTest carries the shared path: SetUp points the video settings at the
 * fake backend, enter() or enterThroughPreview() joins the class, and the tests then act by
 * clicks, keys or peer events. They check the widgets, the store, the route stack and what the
 * peer received. Network effects arrive later, so tests wait on a condition, while countdowns,
 * back-offs and time-outs move when the controlled clock is advanced.
 */
#include "apiservices/network_service.h"
#include "app/main_scaffold.h"
#include "app/mobileAppbar.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/action_button_widget.h"
#include "pages/common/livestream/kick_peer_widget.h"
#include "pages/common/livestream/leave_or_end_class_popup.h"
#include "pages/common/livestream/live_chat.h"
#include "pages/common/livestream/live_chat_card.h"
#include "pages/common/livestream/live_chat_section_widget.h"
#include "pages/common/livestream/live_class_desktop_screen.h"
#include "pages/common/livestream/live_class_detail.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "pages/common/livestream/live_leaderboard.h"
#include "pages/common/livestream/live_peers_list.h"
#include "pages/common/livestream/live_poll_result.h"
#include "pages/common/livestream/live_question.h"
#include "pages/common/livestream/live_question_answer.h"
#include "pages/common/livestream/middle_widget.h"
#include "pages/common/livestream/peer_list_widget.h"
#include "pages/common/livestream/poll_timer.h"
#include "pages/common/livestream/poll_view_widget.h"
#include "pages/common/livestream/tpstream_live_video_player_widget.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "pages/common/livestream/widget/live_colors.h"
#include "pages/common/livestream/widget/peer_rows_view.h"
#include "platform/wake_lock.h"
#include "socket/mainsocket_fixture.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_file_chooser.h"
#include "support/fake_web_view.h"
#include "support/layout_checks.h"
#include "support/pixels.h"
#include "support/qt_printers.h"
#include "support/replies_read.h"
#include "support/user_actions.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/button/progress_button.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/emoji_container.h"
#include "widget/popups/rating/rating.h"
#include "widget/popups/uploadLiveclassFile/upload_liveclass_file.h"
#include "widget/question_generate_driver.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QAccessible>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ulvo {
namespace {

using json::Json;
using namespace std::chrono_literals;
using test::waitUntil;

// The path holds "tp-1", the tpStreamId that liveClassRecord() and classRecordJson() give the
// class. The three must change together: with another id the client would post to a path that has
// no canned reply, and videoRequests() would count nothing.
const std::string kVideoPath = "/api/v1/ulvo/assets/tp-1/access_tokens/";
// Served by the test peer and not by the fake backend, because the preview asks the live-class
// server for its record. The last part is the room id passed to LiveClassPreviewScreen in
// enterThroughPreview().
const std::string kScreenPreviewPath = "/schedule-live-class/get-details/room-1";

// A participant in the form the peer sends. The socket id is derived from the id, so "p2" gives
// "s-p2"; the kick test relies on this when it expects peerSocketId "s-p2" beside peerId "p2".
Json screenPeerObject(const std::string& id, const std::string& name, bool teacher = false)
{
    return Json{{"id", id}, {"name", name}, {"socketId", "s-" + id}, {"isTeacher", teacher}};
}

// The record put straight into the store by enter(). Its raw values differ from what the screen
// shows, so the role test can see the formatting at work: "newton's LAWS" is shown as "Newton's
// laws", and 09:30:00 to 14:45:00 as "09:30 AM - 02:45 PM".
LecturesDetailResponseModelData liveClassRecord()
{
    LecturesDetailResponseModelData record;
    record.roomId = QStringLiteral("room-1");
    record.scheduledStartTime = QStringLiteral("09:30:00");
    record.scheduledEndTime = QStringLiteral("14:45:00");
    record.liveClassRoomDetail.topicName = QStringLiteral("newton's LAWS");
    LiveClassRoomRecordings recording;
    recording.tpStreamId = QStringLiteral("tp-1");
    record.liveClassRoomRecordings.push_back(recording);
    return record;
}

// The same class as the backend sends it to the preview.
Json classRecordJson()
{
    // Keep the values equal to those of liveClassRecord(), or a class entered through the preview
    // would differ from one entered by enter(). The extra pair of braces round the recording makes
    // a one-element array; with one pair fewer the client would get an object where a list is
    // expected.
    return Json{{"data",
                 {{"id", 5},
                  {"roomId", "room-1"},
                  {"scheduledStartTime", "09:30:00"},
                  {"scheduledEndTime", "14:45:00"},
                  {"classStatus", "ONGOING"},
                  {"LiveClassRoomDetail", {{"topicName", "newton's LAWS"}}},
                  {"LiveClassRoomRecordings", {{{"tpStreamId", "tp-1"}}}}}}};
}

// A 30-second question with four options whose correct answer is "A". Tests that answer it choose
// "B", so the "A" shown at the reveal comes from the question and not from the student's own
// choice. The reveal is reached 31 seconds after the card first shows, which is where the
// 31-second advances come from.
Json mcqQuestion(const std::string& id)
{
    return Json{{"correctAnswers", {"A"}}, {"noOfOptions", 4}, {"questionNo", 1}, {"time", 30},
                {"questionId", id},        {"type", "mcq"}};
}

// Keys as a user types them: into whatever has the keyboard focus.
void typeIntoFocus(const QString& text)
{
    // The target is looked up instead of passed in, so a field that failed to take the focus gets
    // no text and the test notices. A failing ASSERT here ends this helper alone; the calling test
    // carries on with its next line.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused) << "nothing has the keyboard focus";
    QTest::keyClicks(focused, text);
}

// Like typeIntoFocus(), but for one key, and it lets queued events run before it returns. A caller
// can therefore check right after Return that the field was emptied or that it still has the
// focus.
void pressIntoFocus(Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused) << "nothing has the keyboard focus";
    QTest::keyClick(focused, key);
    test::settleEvents(2);
}

// Where a widget stands in another's coordinates.
QRect rectIn(const QWidget* w, const QWidget* in)
{
    // Gives the whole rectangle of `w`, parts that a parent clips included, so it can show that a
    // widget sticks out of its region. `in` must be an ancestor of `w`, as QWidget::mapTo()
    // requires.
    return QRect(w->mapTo(in, QPoint()), w->size());
}

// A joined class on its own screen, with the live-class server at the test peer and the video
// service at the fake backend.
class ClassScreenTest : public test::LiveClassTest {
protected:
    // Runs the base fixture first, then redirects the video service before a class screen exists,
    // because the screen asks for its playback address as the class opens.
    void SetUp() override
    {
        LiveClassTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp() returns from that function alone. Without
        // this check the lines below would go on with a fixture that was not fully set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The current settings are copied and three fields changed, so the rest stays as the base
        // fixture set it. Tests read socketConnectTimeout from these settings instead of repeating
        // its length.
        BuildSettings settings = BuildSettings::current();
        settings.videoBaseUrl = backend.baseUrl();
        settings.videoOrgCode = QStringLiteral("ulvo");
        settings.videoAccessToken = QString(64, QLatin1Char('a'));
        BuildSettings::setCurrent(settings); // the fixture puts its own back afterwards
        // Registered here, ahead of the join, so that the first request already finds its answer.
        // The request is a POST answered with status 201; the page that is later loaded comes from
        // this playback address.
        backend.on("POST", kVideoPath,
                   test::CannedReply::json(
                       {{"playback_url", "https://play.example/live/1"}, {"code", "c1"}}, 201));
    }

    // Joins the class as a student or a teacher; the class screen is on top when it returns true.
    ::testing::AssertionResult enter(bool teacher = false)
    {
        // The role follows from the user, so the teacher's profile is stored and dispatched before
        // the connection and the join. Done later, the screen would already stand with a student's
        // controls. With `teacher` false the fixture's own user stays, and the tests treat that
        // user as a student.
        if (teacher) {
            storeProfile(user(1));
            store->dispatch(userdata::UpdateUserData{user(1)});
        }
        // The record and its file go into the store directly, which spares this way in the preview
        // page and its HTTP request. The one file listed here is the starting point for later
        // counts: a shared file makes two chips, and the flood test expects 1 + 256.
        store->dispatch(previewdata::UpdatePreviewData{liveClassRecord()});
        LiveClassRoomFile file;
        file.id = 4;
        file.key = QStringLiteral("classes/notes.pdf");
        store->dispatch(previewdata::UpdatePreviewDataFiles{{file}});
        // The order matters: connectTo() joins the preview, and join() then enters the class over
        // that connection. Each step has its own failure message, so a test that could not start
        // says how far it came.
        if (!connectTo())
            return ::testing::AssertionFailure() << "the preview was not joined";
        if (!join())
            return ::testing::AssertionFailure() << "the class screen did not open";
        // Qt reports no focus widget while none of the application's windows is active, so the
        // tests that type into the focus depend on this wait. It comes before the search for the
        // control bar, which is built a little after the screen itself.
        QApplication::setActiveWindow(&window->window);
        if (!QTest::qWaitForWindowActive(&window->window))
            return ::testing::AssertionFailure() << "the window is not active";
        if (!waitUntil([this] { return bar() != nullptr; }))
            return ::testing::AssertionFailure() << "the control bar was not built";
        return ::testing::AssertionSuccess();
    }

    // Entered through the preview, the class loses its connection and gets it back from a server
    // that answers the join with `joinReply` (null: not at all); true once the join went again.
    ::testing::AssertionResult dropAndComeBack(const Json& joinReply)
    {
        using namespace std::chrono_literals;
        // The failure of the inner helper is handed on as it is, so the message names the step
        // that really went wrong. An AssertionResult converts to bool explicitly, which is why it
        // is tested in the condition with an initialiser.
        if (auto entered = enterThroughPreview(); !entered)
            return entered;
        // The bar is fetched while the connection still stands and then watched. Its appearance
        // tells that the client has noticed the stop; restarting earlier could let the drop pass
        // unseen.
        QWidget* lost = screen()->videoView()->connectionLostBar();
        peer.stop();
        if (!waitUntil([lost] { return lost->isVisible(); }))
            return ::testing::AssertionFailure() << "no lost-connection bar";
        // The reply is set after the restart but before the clock moves. The client's next attempt
        // waits for the controlled clock, so the join cannot go out before the peer knows how to
        // answer it.
        if (!peer.restart() || !peer.setReply("join_room", joinReply))
            return ::testing::AssertionFailure() << "the peer did not come back";
        // One and a half seconds take the client past its first reconnection delay. Nothing
        // happens on this clock by itself, so without the advance the wait below would run out.
        time().advance(1500ms);
        if (!peer.waitForLine([](const Json& l) { return l.value("got", "") == "join_room"; }))
            return ::testing::AssertionFailure() << "the join was not sent again";
        return ::testing::AssertionSuccess();
    }

    // The class was left as its end leaves it: the leave sent, home with `toast`, no class screen
    // and no peers.
    void expectLeftAsAtItsEnd(const QString& toast)
    {
        // A void helper, because ASSERT needs one. A failure here does not stop the caller, so a
        // caller with further steps has to look at HasFatalFailure() afterwards.
        ASSERT_TRUE(
            peer.waitForLine([](const Json& l) { return l.value("got", "") == "leave_room"; }));
        // These are the events since the peer's restart, in order: the preview and the class
        // joined again, then the leave. The joins made before the drop are not in the list, and an
        // additional join or a second leave would make the comparison fail.
        EXPECT_EQ(peer.receivedEventNames(),
                  (std::vector<std::string>{"join_room_preview", "join_room", "leave_room"}));
        // Home is awaited first, since the toast, the route count and the store are checked
        // without waiting. The route count matters beside topPage(): a class screen left lying
        // under the home page would not show as the top page.
        ASSERT_TRUE(waitUntil([this] { return topPage() == "HomeScreen"; }));
        EXPECT_TRUE(toasts().contains(toast));
        EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 0);
        EXPECT_FALSE(liveClassJoined());
        EXPECT_TRUE(store->state().peersWidgetAppState.allPeers.empty());
    }

    // The class as a user enters it: the preview pushed over the page below, as a class card's
    // tap pushes it, and its "Join class" once the preview is joined.
    ::testing::AssertionResult enterThroughPreview()
    {
        // The record must be served before the preview is made, because the preview asks for it on
        // opening. This path covers what enter() skips: the HTTP answer, the real preview page and
        // its join button.
        if (!peer.serveHttp("GET", kScreenPreviewPath, 200, classRecordJson()))
            return ::testing::AssertionFailure() << "the class record is not served";
        // Emptied so that the wait below sees the peers' update of this preview and not one left
        // from an earlier class. Tests that enter two or three classes in a row depend on it.
        log->clear();
        auto* preview = new LiveClassPreviewScreen(QStringLiteral("room-1"));
        pushWithoutAnimation(window->navigator(), preview);
        test::settleEvents();
        // The update of the peers list is the sign that the preview was joined. "Join class" is
        // clicked only after it, as a user would press it on a finished preview.
        if (!waitUntil([this] { return log->contains(typeid(peers::UpdateAllPeers)); }))
            return ::testing::AssertionFailure() << "the preview was not joined";
        QApplication::setActiveWindow(&window->window);
        if (!QTest::qWaitForWindowActive(&window->window))
            return ::testing::AssertionFailure() << "the window is not active";
        QTest::mouseClick(preview->detailColumn()->joinButton(), Qt::LeftButton);
        // Both halves are needed: the route can be on top before its control bar exists, and most
        // tests use the bar at once.
        if (!waitUntil([this] { return topPage() == "LiveClassDesktopScreen" && bar(); }))
            return ::testing::AssertionFailure() << "the class screen did not open";
        test::settleEvents();
        return ::testing::AssertionSuccess();
    }

    // The narrow frame's back arrow of the top page, when it shows one.
    QToolButton* backArrow() const
    {
        // Walks the routes from the top down and passes over dialogs and pages whose widget is
        // gone. The first page that remains decides: if it shows no arrow the result is null, and
        // the pages below it are not asked.
        const auto& routes = window->navigator()->routes();
        for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
            if (it->kind != RouteKind::Page || !it->widget)
                continue;
            auto* appBar = it->widget->findChild<Mobileappbar*>();
            return appBar && appBar->showsBackArrow() ? appBar->backButton() : nullptr;
        }
        return nullptr;
    }

    // Searched anew at each call and null when no class screen is in the navigator, so it follows
    // a class that is left and joined again. The helpers below that dereference it need an open
    // class.
    LiveClassDesktopScreen* screen() const
    {
        return window->navigator()->findChild<LiveClassDesktopScreen*>();
    }
    // Null as long as the screen, its video view or the bar is not there, which makes it fit for
    // waitUntil(). Switching full screen builds the bar again, so tests ask for it anew after a
    // switch instead of keeping the old pointer.
    ActionButtonWidget* bar() const
    {
        LiveClassDesktopScreen* s = screen();
        return s && s->videoView() ? s->videoView()->findChild<ActionButtonWidget*>() : nullptr;
    }
    // This shortcut and detail() go through the left column, which is null in full screen; call
    // them only while the regions are on show. sidebar() itself returns null there.
    LiveLeftPart* tabs() const { return screen()->leftColumn()->leftPart(); }
    LiveClassDetail* detail() const { return screen()->leftColumn()->detail(); }
    PeerListWidget* sidebar() const { return screen()->sidebar(); }
    // Opens the poll composer from the bar and sends a 30-second MCQ whose answer is `option`:
    // the composer, or null when it did not open.
    QuestionGenerate* sendPoll(const QString& option)
    {
        // The steps run in the order a teacher takes: type, time, correct option, send. The
        // pointer returned is of use while the dialog is open; once the server acknowledges the
        // poll the composer closes, so tests that go on using it hold back or suppress that
        // answer.
        click(bar()->pollButton());
        auto* composer = topDialog<QuestionGenerate>();
        if (!composer)
            return nullptr;
        test::chooseType(composer, QStringLiteral("MCQ"));
        test::retype(composer->timeField(), QStringLiteral("30"));
        test::clickRow(composer->optionControl(), option);
        test::pressSend(composer);
        return composer;
    }
    // Null for a student, and for a teacher while the sidebar is collapsed, since the sidebar then
    // holds another list. Call expandSidebar() first.
    LivePeersFullListTeacherWidget* teacherList() const
    {
        return qobject_cast<LivePeersFullListTeacherWidget*>(sidebar()->content());
    }

    // Looks at the top route alone, first at its content and then inside it, because findChild()
    // does not consider the object it is called on. Null therefore means "not on top", and a
    // dialog covered by another is not found; routesNamed() counts those.
    template <typename T> T* topDialog() const
    {
        QWidget* top = window->navigator()->topContent();
        if (!top)
            return nullptr;
        if (auto* t = qobject_cast<T*>(top))
            return t;
        return top->findChild<T*>();
    }

    // The screen of the top page (dialogs above it aside).
    QString topPage() const
    {
        // The name comes from the page inside the scaffold, not from the scaffold. An empty string
        // stands for no page or a page without a scaffold, so a comparison in waitUntil() is
        // simply false until the page has arrived.
        const auto& routes = window->navigator()->routes();
        for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
            if (it->kind != RouteKind::Page)
                continue;
            auto* frame = qobject_cast<MainScaffold*>(it->widget.data());
            return frame && frame->page() ? frame->page()->objectName() : QString();
        }
        return {};
    }

    // Counts requests to the playback path whatever their method. A count that should stay put is
    // meaningful after videoServiceMark(), which shows that earlier requests have reached the
    // backend.
    int videoRequests() const
    {
        int n = 0;
        for (const auto& r : backend.requests())
            n += r.path == kVideoPath ? 1 : 0;
        return n;
    }

    static void tapAt(QWidget* within, QPoint at) { test::tapAt(within, at); }

    // A null button fails here with a message instead of crashing. Events are settled after the
    // click, so what it queued has run; tests that must look between the click and its
    // consequences call QTest::mouseClick() directly.
    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        test::settleEvents(2);
    }

    // The top widget of the navigator is the barrier, which covers its whole area, with the dialog
    // somewhere inside it. A point 3 pixels from the corner falls on the barrier beside a dialog
    // that does not reach that corner.
    void tapOutsideTopDialog()
    {
        QWidget* barrier = window->navigator()->topWidget();
        QTest::mousePress(barrier, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(barrier, Qt::LeftButton, {}, QPoint(3, 3));
        test::settleEvents(2);
    }

    // Sends the event and returns once the store holds the participant. The lists on screen may
    // follow a moment later, so callers that look at rows wait for the row count as well.
    bool peerJoins(const std::string& id, const std::string& name, bool teacher = false)
    {
        if (!peer.emitToAll(QStringLiteral("new_peer_joined"),
                            Json::array({Json{{"peer", screenPeerObject(id, name, teacher)}}})))
            return false;
        const QString qid = QString::fromStdString(id);
        return waitUntil(
            [this, qid] { return store->state().peersWidgetAppState.allPeers.containsId(qid); });
    }

    // A sidebar that is already open is left alone, since one more tap on it would close it. The
    // tap falls 5 pixels above the lower edge, halfway across. The width is awaited because it
    // changes in an animation, and positions measured during it would soon be wrong.
    bool expandSidebar()
    {
        if (!sidebar()->isExpanded())
            tapAt(sidebar(), QPoint(sidebar()->width() / 2, sidebar()->height() - 5));
        return waitUntil([this] { return sidebar()->width() == PeerListWidget::kExpandedWidth; });
    }

    QStringList listedNames(const PeerRowsList* list) const
    {
        QStringList names;
        for (const PeerPtr& p : list->listedPeers())
            names << p->name;
        return names;
    }

    // The list shows these names, at once or with its next update.
    bool comesToList(const PeerRowsList* list, const QStringList& names) const
    {
        return waitUntil([this, list, names] { return listedNames(list) == names; });
    }
    // The list still shows these names once what the keys or the click queued has run: the
    // search reaches the store at once, with nothing to wait for outside the client.
    bool keepsListing(const PeerRowsList* list, const QStringList& names) const
    {
        test::settleEvents();
        return listedNames(list) == names;
    }

    // A user's click on the three dots of the row listing that name.
    void clickMenuOf(const QString& name)
    {
        // The row is looked up again after the wait, because a join or a leave shifts the indexes.
        // The check that the button lies inside the list guards the click: a row scrolled away
        // would still have a rectangle, and the tap would land on something else.
        LivePeersFullListTeacherWidget* list = teacherList();
        ASSERT_TRUE(list);
        ASSERT_TRUE(waitUntil([this, list, name] { return rowOf(list, name) >= 0; }));
        const QRect dots = list->menuRect(rowOf(list, name));
        ASSERT_TRUE(dots.isValid());
        ASSERT_TRUE(list->rect().contains(dots)) << "the button is out of sight";
        tapAt(sidebar(), list->mapTo(sidebar(), dots.center()));
    }

    // The first row with exactly this name, or -1 when there is none, so names within a test have
    // to differ. The index holds until the list next changes.
    int rowOf(const PeerRowsList* list, const QString& name) const
    {
        const auto peers = list->listedPeers();
        for (std::size_t i = 0; i < peers.size(); ++i)
            if (peers[i]->name == name)
                return static_cast<int>(i);
        return -1;
    }

    // Everything the client sent before is at the peer once this mark is.
    bool sendMark()
    {
        // The mark travels over the same connection as the events before it, so once it is logged
        // they are too. This turns an absence into something a test can check: an empty received()
        // afterwards means "not sent" and not "not here yet". It needs a working connection and
        // leaves a message in the chat.
        sendChatMessage(QStringLiteral("mark"));
        return peer
            .waitForLine([](const Json& l) {
                return l.value("got", "") == "chat_msg_to_server" &&
                       l["args"] == Json::array({Json{{"msg", "mark"}}});
            })
            .has_value();
    }

    // Every request the client sent the video service before is there once this one is
    // answered: it goes out after them, through the same client.
    bool videoServiceMark()
    {
        backend.on("GET", "/mark", test::CannedReply::json(Json::object()));
        QNetworkReply* reply =
            sharedHttpClient()->get(QNetworkRequest(QUrl(backend.baseUrl() + "/mark")));
        const bool answered = waitUntil([reply] { return reply->isFinished(); });
        // deleteLater() frees the reply when control is back in the event loop, so its error can
        // still be read on the next line. The error is looked at as well because a failed request
        // also counts as finished.
        reply->deleteLater();
        return answered && reply->error() == QNetworkReply::NoError;
    }

    // Members are constructed before SetUp() runs, so the web view layer is already the fake one
    // and the backend already has its address when the settings are made. The fake web view
    // records its loads, which lets tests count how often the page was created and loaded.
    test::ScopedLayer<WebViewPlatform> webLayer{std::make_unique<test::FakeWebViewPlatform>()};
    test::FakeBackend backend;
};

// The parameter is the role: true for the teacher, false for the student.
class ClassScreenRoles : public ClassScreenTest, public ::testing::WithParamInterface<bool> {};

// Runs the same walk over the screen for both roles and compares presence with `teacher`, so each
// check covers two directions: the control exists for the teacher and is absent for the student.
TEST_P(ClassScreenRoles, EachRoleGetsItsControlsFilesAndLists)
{
    const bool teacher = GetParam();
    ASSERT_TRUE(enter(teacher));

    LiveClassDetail* d = detail();
    EXPECT_EQ(d->heading()->title(), QStringLiteral("Live Session"));
    EXPECT_EQ(d->topicLabel()->text(), QStringLiteral("Newton's laws"));
    EXPECT_EQ(d->timeLabel()->text(), QStringLiteral("09:30 AM - 02:45 PM"));
    EXPECT_EQ(d->filesTitle()->text(), QStringLiteral("Files"));
    EXPECT_EQ(d->uploadControl() != nullptr, teacher);
    if (teacher) {
        EXPECT_EQ(d->uploadControl()->roomId(), QStringLiteral("room-1"));
    }
    // Starts from the one file that enter() put in the store. The download button on its chip is
    // tied to the role, and the file that arrives during the class is checked for the same below.
    ASSERT_EQ(d->files()->chipCount(), 1);
    EXPECT_EQ(d->files()->docType(), QStringLiteral("live"));
    EXPECT_EQ(d->files()->layoutName(), QStringLiteral("vertical"));
    EXPECT_FALSE(d->files()->panelViewer());
    EXPECT_EQ(d->files()->chip(0)->downloadButton() != nullptr, teacher);

    // A file shared during the class is listed at once.
    ASSERT_TRUE(peer.emitToAll(
        QStringLiteral("upload_file_from_server"),
        Json::array({Json{{"success", true},
                          {"data", {{"files", {{{"id", 9}, {"key", "uploads/extra.pdf"}}}}}}}})));
    // The chip count is the signal that the event was handled. The new file is expected at index
    // 1, behind the existing one, and recognised by its id 9.
    ASSERT_TRUE(waitUntil([this] { return detail()->files()->chipCount() == 2; }));
    EXPECT_EQ(detail()->files()->chip(1)->file().id, 9);
    EXPECT_EQ(detail()->files()->chip(1)->downloadButton() != nullptr, teacher);

    // The bar.
    ActionButtonWidget* controls = bar();
    EXPECT_EQ(controls->pollButton() != nullptr, teacher);
    if (teacher) {
        EXPECT_EQ(controls->pollButton()->toolTip(), QStringLiteral("Polls"));
    }
    EXPECT_EQ(controls->leaveOrEndButton()->text(), teacher ? "End" : "Leave");
    EXPECT_EQ(controls->fullScreenButton()->toolTip(), QStringLiteral("FullScreen"));

    // The confirmation of the role.
    click(controls->leaveOrEndButton());
    auto* confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->title(), QString());
    EXPECT_EQ(confirm->text(), teacher ? "Are you sure you want end the class?"
                                       : "Are you sure you want leave the class?");
    // "No" is pressed so that the dialog is gone before the sidebar is used: its barrier lies over
    // the screen and would take the tap.
    click(confirm->noButton());
    EXPECT_FALSE(topDialog<LeaveOrEndClassPopup>());

    // The sidebar's lists.
    EXPECT_TRUE(qobject_cast<LivePeersListWidget*>(sidebar()->content()));
    // Expanding replaces the sidebar's content, so the widget is fetched after it. For the teacher
    // it is the list with search and kick menus; for the student the absence of both is checked by
    // searching the whole subtree.
    ASSERT_TRUE(expandSidebar());
    QWidget* full = sidebar()->content();
    if (teacher) {
        ASSERT_TRUE(qobject_cast<LivePeersFullListTeacherWidget*>(full));
        EXPECT_EQ(teacherList()->searchField()->placeholderText(), QStringLiteral("Search"));
        EXPECT_TRUE(teacherList()->kickWidget(0));
    } else {
        ASSERT_TRUE(qobject_cast<LivePeersFullListWidget*>(full));
        EXPECT_FALSE(full->findChild<QLineEdit*>());
        EXPECT_FALSE(full->findChild<KickPeerWidget*>());
    }
    // The cast rests on the checks just above, which established the concrete type for either
    // role. One name is expected because nobody has joined besides the user.
    EXPECT_EQ(listedNames(static_cast<PeerRowsList*>(full)), QStringList{"Asha"});
}

INSTANTIATE_TEST_SUITE_P(StudentOrTeacher, ClassScreenRoles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Teacher" : "Student"; });

// The teacher's class with a file dialog that picks what the test wrote on disk.
class ClassUploadTest : public ClassScreenTest {
protected:
    // Writes `megabytes` blocks of one mebibyte. The "%PDF-1.4 " at the front has 9 characters, so
    // 1024 * 1024 - 9 letters fill the block to exactly 1,048,576 bytes, and 20 blocks give a file
    // of 20 MiB.
    QString writePdf(const QString& name, int megabytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        const QByteArray block = "%PDF-1.4 " + QByteArray(1024 * 1024 - 9, 'x');
        for (int i = 0; i < megabytes; ++i)
            EXPECT_EQ(out.write(block), block.size());
        return path;
    }

    // "+" beside "Files", the field to pick `path`, then "Upload".
    void upload(const QString& path)
    {
        // Needs the teacher's screen, as a student has no upload control. It returns as soon as
        // "Upload" was pressed; the share and the outcome are for the caller to wait for.
        LiveClassDetail* d = detail();
        ASSERT_TRUE(d->uploadControl());
        click(d->uploadControl()->addButton());
        UploadFilePanel* panel = d->uploadControl()->panel();
        ASSERT_TRUE(panel && panel->isVisible());
        // The fake dialog has to know its answer before the field is clicked, since that click
        // opens it. The field then shows the file name alone, so "/tmp/x/slides.pdf" is compared
        // as "slides.pdf".
        dialogs.as<test::FakeFileChooser>().answerPick({path});
        ASSERT_TRUE(test::click(panel->field()));
        test::settleEvents();
        ASSERT_EQ(panel->field()->text(), path.section(QLatin1Char('/'), -1));
        click(panel->uploadButton());
    }

    // The directory is removed with its files when the fixture goes, after the upload has read
    // them. Tests check isValid() before writing into it.
    QTemporaryDir dir;
    test::ScopedLayer<FileChooser> dialogs{std::make_unique<test::FakeFileChooser>()};
};

// Follows one successful upload from the first share to the listed chip. The row's texts are
// collected on each notice, because the values in between are gone before a wait could look at
// them.
TEST_F(ClassUploadTest, AnUploadShowsItsShareSentBesideFilesUntilItIsListed)
{
    ASSERT_TRUE(dir.isValid());
    // Twenty mebibytes give the progress room for values between 0% and 100%, which the last check
    // demands. A small file might go out in one step.
    const QString path = writePdf(QStringLiteral("lecture.pdf"), 20);
    ASSERT_TRUE(enter(true));
    LiveClassDetail* d = detail();
    EXPECT_FALSE(d->uploadShare()->isVisible());

    // What the row shows each time the upload moves on.
    QStringList shown;
    // Slots run in the order they were connected, so this one reads the row after those connected
    // earlier have changed it. `d` as the context ends the connection with the widget, and `shown`
    // outlives the uploads because it is a local of the test.
    QObject::connect(&LiveClassNotices::instance(), &LiveClassNotices::uploadShareChanged, d,
                     [d, &shown] {
                         shown << (d->uploadShare()->isVisible() ? d->uploadShare()->text()
                                                                 : QStringLiteral("gone"));
                     });
    upload(path);

    ASSERT_TRUE(waitUntil([d] { return d->files()->chipCount() == 2; }, 30s));
    EXPECT_EQ(d->files()->chip(1)->file().key, QStringLiteral("uploads/lecture.pdf"));
    // The new chip at its full size at once, not a sliver until the box is scrolled.
    test::settleEvents();
    // The height alone would not reveal a chip that is laid out but clipped, so the visible region
    // is compared with the full rectangle. It goes over both chips, since a box that grew wrongly
    // could cut the first as well.
    for (int i = 0; i < 2; ++i) {
        FileChip* chip = d->files()->chip(i);
        EXPECT_EQ(chip->height(), 50) << i;
        EXPECT_EQ(chip->visibleRegion().boundingRect(), chip->rect()) << i;
    }
    EXPECT_FALSE(d->uploadShare()->isVisible());
    // The least possible sequence is the start, the full share and "gone". The front and the last
    // two entries are then fixed, and the size has to be asserted first because the index size() -
    // 2 depends on it.
    ASSERT_GE(shown.size(), 3) << shown.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(shown.front(), QStringLiteral("Uploading 0%"));
    EXPECT_EQ(shown.back(), QStringLiteral("gone"));
    EXPECT_EQ(shown[shown.size() - 2], QStringLiteral("Uploading 100%"));
    // It rises, through shares between the two ends.
    int last = -1;
    bool between = false;
    // The last entry, "gone", is left out of the loop. "Uploading 45%" loses its first 10
    // characters and its last one and becomes 45. `last` starts at -1 so that 0 passes; from then
    // on each value must be greater than the one before, so a share reported twice also fails.
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        const QString share = shown[i].mid(QStringLiteral("Uploading ").size()).chopped(1);
        const int value = share.toInt();
        EXPECT_GT(value, last) << shown[i].toStdString();
        between = between || (value > 0 && value < 100);
        last = value;
    }
    EXPECT_TRUE(between) << shown.join(QStringLiteral(", ")).toStdString();
}

// An upload the server never answers: its share goes when the connection's time-out passes
// without news, or when the connection drops.
class UnansweredUpload : public ClassUploadTest, public ::testing::WithParamInterface<bool> {};

// Both runs hold the upload at "sent in full, not acknowledged": the null reply makes the peer
// stay silent, and 100% says that the bytes went out, not that the class has the file. From there
// the connection is cut or the clock is moved.
TEST_P(UnansweredUpload, TakesItsShareAway)
{
    const bool drop = GetParam();
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(peer.setReply(QStringLiteral("upload_file_to_server"), nullptr));
    ASSERT_TRUE(enter(true));
    upload(writePdf(QStringLiteral("slides.pdf"), 1));
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "upload_file_to_server"; }));
    QLabel* share = detail()->uploadShare();
    ASSERT_TRUE(waitUntil([share] { return share->text() == QStringLiteral("Uploading 100%"); }));
    EXPECT_TRUE(share->isVisible());

    if (drop) {
        ASSERT_TRUE(peer.disconnectAll());
        ASSERT_TRUE(waitUntil([share] { return !share->isVisible(); }));
    } else {
        // The time-out is tested from both sides: one millisecond short of it the share is still
        // there, and with that millisecond it goes. This works because the clock stands still
        // during the upload, so the wait starts and ends at known points.
        time().advance(BuildSettings::current().socketConnectTimeout - 1ms);
        test::settleEvents();
        EXPECT_TRUE(share->isVisible());
        time().advance(1ms);
        test::settleEvents();
        EXPECT_FALSE(share->isVisible());
    }
    EXPECT_EQ(detail()->files()->chipCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(TimeOutOrDrop, UnansweredUpload, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Drop" : "TimeOut"; });

// A share that does not reach the class says why, as the poll composer does: at once when the
// connection is being made again (the pick stays in the open panel for another try), with the
// server's own word when it refuses, and after the connection's time-out when it never answers.
struct FailedShare {
    // One way for a share to fail. `name` becomes the suffix of the test's name, `how` selects
    // what the test does to the peer, and `toast` is the message the teacher must then see.
    // PrintTo() lets a failure show the name instead of raw bytes.
    const char* name;
    enum { Refused, NeverAnswered, Reconnecting } how;
    QString toast;

    friend void PrintTo(const FailedShare& c, std::ostream* os) { *os << c.name; }
};

class FailedUpload : public ClassUploadTest, public ::testing::WithParamInterface<FailedShare> {};

// Sets the peer up according to `how`, uploads, and expects the same outcome each time: the toast,
// no share on the row and no second file. Replies are set before entering, while the stop comes
// after it, since the class could not be joined with the peer down.
TEST_P(FailedUpload, SaysWhyAndListsNothing)
{
    const FailedShare c = GetParam();
    ASSERT_TRUE(dir.isValid());
    if (c.how == FailedShare::Refused) {
        ASSERT_TRUE(
            peer.setReply(QStringLiteral("upload_file_to_server"),
                          Json{{"success", false}, {"errMsg", "Upload refused by the server"}}));
    }
    if (c.how == FailedShare::NeverAnswered) {
        ASSERT_TRUE(peer.setReply(QStringLiteral("upload_file_to_server"), nullptr));
    }
    ASSERT_TRUE(enter(true));
    if (c.how == FailedShare::Reconnecting) {
        peer.stop();
        // The client must have noticed the drop before the upload begins. Otherwise the file might
        // still go out as a normal send, and the message for a client that is not connected would
        // not be what is tested.
        ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
    }
    upload(writePdf(QStringLiteral("slides.pdf"), 1));
    QLabel* share = detail()->uploadShare();
    if (c.how == FailedShare::NeverAnswered) {
        ASSERT_TRUE(
            waitUntil([share] { return share->text() == QStringLiteral("Uploading 100%"); }));
        // Until the clock moves, the silence of the server is not yet a failure, so the message
        // must not be there. Without this check a toast shown too early would pass.
        EXPECT_FALSE(toasts().contains(c.toast));
        time().advance(BuildSettings::current().socketConnectTimeout);
    }
    ASSERT_TRUE(waitUntil([this, &c] { return toasts().contains(c.toast); }))
        << toasts().join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(share->isVisible());
    EXPECT_EQ(detail()->files()->chipCount(), 1);
    // Nothing was sent in this case, so the teacher's choice has to survive in both places that
    // hold it: the field in the open panel and the picked files in the store. A second try needs
    // no new pick.
    if (c.how == FailedShare::Reconnecting) {
        UploadFilePanel* panel = detail()->uploadControl()->panel();
        ASSERT_TRUE(panel && panel->isVisible()) << "the panel stays for another try";
        EXPECT_EQ(panel->field()->text(), QStringLiteral("slides.pdf"));
        EXPECT_EQ(store->state().uploadLiveclassFileAppState.pickedFiles.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FailedUpload,
    ::testing::Values(FailedShare{"Refused", FailedShare::Refused,
                                  QStringLiteral("Upload refused by the server")},
                      FailedShare{"NeverAnswered", FailedShare::NeverAnswered,
                                  QStringLiteral("The file was not shared, please try again")},
                      FailedShare{"WhileReconnecting", FailedShare::Reconnecting,
                                  QStringLiteral("Not connected: not sent")}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows that the tab area holds a single content widget, built when its tab is chosen. Text typed
// into the chat is lost by a change of tab, while a click on the tab already selected leaves the
// same widget with its text.
TEST_F(ClassScreenTest, TabsStartOnChatsAndBuildOnlyTheSelectedContent)
{
    ASSERT_TRUE(enter(true));
    LiveLeftPart* left = tabs();
    EXPECT_EQ(left->selectedTab(), LiveLeftPart::kChats);
    const QStringList tips = {"Polls", "Poll Results", "Ask a question", "Chats"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(left->tabButton(i)->toolTip(), tips[i]);
    auto* chat = qobject_cast<LiveChat*>(left->content());
    ASSERT_TRUE(chat);
    QTest::keyClicks(chat->input(), QStringLiteral("unsent"));

    click(left->tabButton(LiveLeftPart::kPollResults));
    EXPECT_TRUE(qobject_cast<LivePollResult*>(left->content()));
    // Searching for chats under the whole part shows that the old one was destroyed and not merely
    // hidden. The pointer `chat` is stale from the first change of tab on, which is why it is
    // fetched again below.
    EXPECT_EQ(left->findChildren<LiveChat*>().size(), 0);
    click(left->tabButton(LiveLeftPart::kAskQuestion));
    EXPECT_TRUE(qobject_cast<LiveQuestion*>(left->content()));
    click(left->tabButton(LiveLeftPart::kChats));
    chat = qobject_cast<LiveChat*>(left->content());
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->input()->text().isEmpty());
    // The selected tab again keeps what it holds.
    QTest::keyClicks(chat->input(), QStringLiteral("kept"));
    click(left->tabButton(LiveLeftPart::kChats));
    EXPECT_EQ(left->content(), chat);
    EXPECT_EQ(chat->input()->text(), QStringLiteral("kept"));
}

// The full course of a poll that is answered at once: composed, sent, acknowledged, counted down
// and over. The Polls tab shows the leaderboard while no poll runs and the countdown while one
// does.
TEST_F(ClassScreenTest, ThePollsControlSendsTheQuestionAndThePollsTabCountsItDown)
{
    ASSERT_TRUE(enter(true));
    click(tabs()->tabButton(LiveLeftPart::kPolls));
    auto* middle = qobject_cast<MiddleWidget*>(tabs()->content());
    ASSERT_TRUE(middle);
    // The starting state, checked so that its return at the end of the test means something.
    EXPECT_TRUE(qobject_cast<LiveLeaderboard*>(middle->content()));

    QuestionGenerate* composer = sendPoll(QStringLiteral("B"));
    ASSERT_TRUE(composer);

    // waitForLine() hands back the line it found, so the content can be inspected: "type" and
    // "correctAnswers" come from the choices that sendPoll() made in the dialog.
    const auto sent = peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "question_sent_to_server"; });
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["args"][0]["type"], "mcq");
    EXPECT_EQ((*sent)["args"][0]["correctAnswers"], Json::array({"B"}));
    // The server's answer closes the composer.
    EXPECT_TRUE(waitUntil([this] { return routesNamed(QStringLiteral("QuestionGenerate")) == 0; }));

    // The acknowledgement runs the poll: the countdown in the tab.
    ASSERT_TRUE(waitUntil([middle] { return middle->showsPollTimer(); }));
    auto* timer = middle->findChild<PollTimer*>();
    ASSERT_TRUE(timer);
    // The timer widget can exist before it has drawn its poll, so a second wait follows the first.
    // The clock has not moved since the send, hence the full "30".
    ASSERT_TRUE(waitUntil([timer] { return timer->showsPoll(); }));
    EXPECT_EQ(timer->timerText(), QStringLiteral("30"));
    time().advance(1s);
    EXPECT_EQ(timer->timerText(), QStringLiteral("29"));

    // The end of the countdown empties the poll: the leaderboard again.
    time().advance(30s);
    test::settleEvents();
    // By now 31 seconds have passed, 1 and then 30. The countdown reaches 0 at 30 seconds and the
    // poll is cleared one second later, so advancing 29 seconds here would leave the timer on
    // show.
    EXPECT_FALSE(middle->showsPollTimer());
    EXPECT_TRUE(qobject_cast<LiveLeaderboard*>(middle->content()));
}

// A poll the server never answers: "Send" waits with its indicator for the connection's
// time-out, says so, and the composer stays with what the teacher entered.
TEST_F(ClassScreenTest, APollTheServerNeverAnswersKeepsTheComposerWithItsEntries)
{
    // A null reply keeps the peer silent. It is replaced further down by a real answer, so the
    // same composer goes through a failed and a successful send.
    ASSERT_TRUE(peer.setReply(QStringLiteral("question_sent_to_server"), nullptr));
    ASSERT_TRUE(enter(true));
    QuestionGenerate* composer = sendPoll(QStringLiteral("B"));
    ASSERT_TRUE(composer);
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "question_sent_to_server"; }));
    ASSERT_EQ(topDialog<QuestionGenerate>(), composer) << "the composer waits for the answer";
    auto* send = qobject_cast<ProgressButton*>(composer->sendButton());
    ASSERT_TRUE(send);
    EXPECT_TRUE(send->isLoading());
    test::pressSend(composer); // sends nothing: counted at the second send below

    // The clock moves by the whole time-out in one step. After it the button must be both idle and
    // enabled; either one alone would not let the teacher send again.
    time().advance(BuildSettings::current().socketConnectTimeout);
    test::settleEvents();
    EXPECT_TRUE(toasts().contains(QStringLiteral("The poll was not sent, please try again")));
    ASSERT_EQ(topDialog<QuestionGenerate>(), composer);
    EXPECT_FALSE(send->isLoading());
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(composer->typeField()->comboBox()->currentText(), QStringLiteral("MCQ"));
    EXPECT_EQ(composer->timeField()->lineEdit()->text(), QStringLiteral("30"));
    // The poll in the store still has no correct answers, so the choices live in the dialog until
    // the server answers. The leaderboard tab therefore does not take the unsent poll for a
    // running one.
    EXPECT_TRUE(store->state().chatWidgetAppState.pollData->correctAnswers.isEmpty());

    // Answered this time: the poll runs and the composer closes.
    ASSERT_TRUE(peer.setReply(QStringLiteral("question_sent_to_server"), mcqQuestion("q-2")));
    test::pressSend(composer);
    ASSERT_TRUE(waitUntil([this] { return routesNamed(QStringLiteral("QuestionGenerate")) == 0; }));
    // Two sends in all, the unanswered one and this one. The press made while the button was
    // loading would have been a third.
    EXPECT_EQ(peer.received(QStringLiteral("question_sent_to_server")).size(), 2u);
    EXPECT_EQ(store->state().chatWidgetAppState.pollData->questionId, QStringLiteral("q-2"));
}

// The teacher was told the poll was not sent, but the server took it and answers later: the
// poll runs on the teacher's screen as the students' cards do, ending when the server's poll
// ends (counted from the send), and the composer closes.
TEST_F(ClassScreenTest, APollAnsweredAfterItsWaitRunsAsAnEarlyAnswerDoes)
{
    // The peer takes the poll but keeps its acknowledgement until answerHeld(). This differs from
    // a null reply, which is not made good later, and it is what allows an answer after the client
    // has given up waiting.
    ASSERT_TRUE(peer.holdAcks(QStringLiteral("question_sent_to_server")));
    ASSERT_TRUE(enter(true));
    click(tabs()->tabButton(LiveLeftPart::kPolls));
    auto* middle = qobject_cast<MiddleWidget*>(tabs()->content());
    ASSERT_TRUE(middle);
    QuestionGenerate* composer = sendPoll(QStringLiteral("B"));
    ASSERT_TRUE(composer);
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "question_sent_to_server"; }));
    time().advance(BuildSettings::current().socketConnectTimeout);
    test::settleEvents();
    ASSERT_TRUE(toasts().contains(QStringLiteral("The poll was not sent, please try again")));
    ASSERT_EQ(topDialog<QuestionGenerate>(), composer);
    EXPECT_FALSE(middle->showsPollTimer());

    // The answer comes 28 s after the send, 2 s before the server's 30 s poll ends.
    time().advance(28s - BuildSettings::current().socketConnectTimeout);
    ASSERT_TRUE(peer.answerHeld(QStringLiteral("question_sent_to_server")));
    ASSERT_TRUE(waitUntil([middle] { return middle->showsPollTimer(); }));
    auto* timer = middle->findChild<PollTimer*>();
    ASSERT_TRUE(timer);
    ASSERT_TRUE(waitUntil([timer] { return timer->showsPoll(); }));
    EXPECT_EQ(timer->timerText(), QStringLiteral("2"));
    EXPECT_EQ(store->state().chatWidgetAppState.pollData->questionId, QStringLiteral("question-1"));
    EXPECT_TRUE(waitUntil([this] { return routesNamed(QStringLiteral("QuestionGenerate")) == 0; }))
        << "sent after all: not to be sent again";
    // The composer closes without sending anything, so the peer still has the one poll. A second
    // copy would run a second question for the students.
    EXPECT_EQ(peer.received(QStringLiteral("question_sent_to_server")).size(), 1u);

    // With the server's poll: 0 at 30 s, the leaderboard again at 31 s.
    time().advance(2s);
    test::settleEvents();
    ASSERT_TRUE(middle->showsPollTimer());
    EXPECT_EQ(timer->timerText(), QStringLiteral("0"));
    time().advance(1s);
    test::settleEvents();
    EXPECT_FALSE(middle->showsPollTimer());
    EXPECT_TRUE(qobject_cast<LiveLeaderboard*>(middle->content()));
}

// A poll sent again after the first went unanswered: when the server answers both late, the
// newer one runs, counted from its own send.
TEST_F(ClassScreenTest, OfTwoPollsAnsweredLateTheNewerRuns)
{
    // With T as the time-out, the first poll goes out at 0, the second at T + 5 s, and both
    // answers come at T + 10 s. The second is then 5 seconds old, so the timer shows 30 - 5 = 25;
    // counted from the first send it would show less.
    ASSERT_TRUE(peer.holdAcks(QStringLiteral("question_sent_to_server")));
    ASSERT_TRUE(enter(true));
    click(tabs()->tabButton(LiveLeftPart::kPolls));
    auto* middle = qobject_cast<MiddleWidget*>(tabs()->content());
    ASSERT_TRUE(middle);
    QuestionGenerate* composer = sendPoll(QStringLiteral("B"));
    ASSERT_TRUE(composer);
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "question_sent_to_server"; }));
    time().advance(BuildSettings::current().socketConnectTimeout);
    test::settleEvents();
    ASSERT_TRUE(toasts().contains(QStringLiteral("The poll was not sent, please try again")));
    ASSERT_EQ(topDialog<QuestionGenerate>(), composer);

    time().advance(5s);
    test::pressSend(composer);
    // Both polls must be with the peer before the held answers are let go, or only the first would
    // be answered.
    ASSERT_TRUE(waitUntil(
        [this] { return peer.received(QStringLiteral("question_sent_to_server")).size() == 2; }));
    time().advance(5s);
    ASSERT_TRUE(peer.answerHeld(QStringLiteral("question_sent_to_server")));
    ASSERT_TRUE(waitUntil(
        [this] { return store->state().chatWidgetAppState.pollData->questionId == "question-2"; }));
    auto* timer = middle->findChild<PollTimer*>();
    ASSERT_TRUE(timer);
    ASSERT_TRUE(waitUntil([timer] { return timer->showsPoll(); }));
    EXPECT_EQ(timer->timerText(), QStringLiteral("25"));
    // The id seen above may come before the other late answer has been handled. After the barrier
    // that one has been processed too, and it must not have replaced the newer poll or its time.
    ASSERT_TRUE(barrier());
    EXPECT_EQ(store->state().chatWidgetAppState.pollData->questionId, QStringLiteral("question-2"));
    EXPECT_EQ(timer->timerText(), QStringLiteral("25"));
}

// `times` copies of `item`, made by the peer rather than sent down its command line.
Json flood(Json item, int times)
{
    return Json{{"$repeat", std::move(item)}, {"times", times}};
}

// Counts console lines holding `part`, once per line however often it occurs there. The flood test
// uses it to demand one notice for each shortened list.
int linesWith(const test::ConsoleCapture& console, const QString& part)
{
    int n = 0;
    for (const QString& line : console.messages())
        n += line.contains(part) ? 1 : 0;
    return n;
}

// Events within the message limit that carry huge lists: each list is read only as far as the
// screen shows it, with a console line, and the class goes on.
TEST_F(ClassScreenTest, FloodedListsAreReadOnlyAsFarAsTheScreenShowsThem)
{
    // The capture begins before the join, because the first of the five counted lines is written
    // while the join's reply is read.
    test::ConsoleCapture console;
    const Json share = {{"key", "A"}, {"value", 5}};
    ASSERT_TRUE(peer.setReply(
        QStringLiteral("join_room"),
        Json{{"success", true}, {"errMsg", ""}, {"leaderBoardData", flood(share, 200000)}}));
    ASSERT_TRUE(enter());
    click(tabs()->tabButton(LiveLeftPart::kPollResults));
    auto* results = qobject_cast<LivePollResult*>(tabs()->content());
    ASSERT_TRUE(results);
    // Ten rows are kept of the 200,000 sent. The list came with the reply to the join, so it was
    // shortened before this tab was opened.
    EXPECT_EQ(results->rows().size(), 10u);

    ASSERT_TRUE(peer.emitToAll(
        QStringLiteral("leaderboard_average_answer_from_server"),
        Json::array({Json{{"averagePeersOption", flood({{"key", "B"}, {"value", 40}}, 500000)}}})));
    // The row count is 10 both before and after this event, so it cannot serve as a signal. The
    // option changing from "A" to "B" shows that the new list has replaced the old one.
    ASSERT_TRUE(waitUntil([results] { return results->rows().at(0)->option() == "B"; }));
    EXPECT_EQ(results->rows().size(), 10u);
    EXPECT_EQ(results->rows().at(9)->percentText(), QStringLiteral("40.0%"));

    click(tabs()->tabButton(LiveLeftPart::kPolls));
    auto* middle = qobject_cast<MiddleWidget*>(tabs()->content());
    ASSERT_TRUE(middle);
    auto* board = qobject_cast<LiveLeaderboard*>(middle->content());
    ASSERT_TRUE(board);
    const Json row = {{"combinedResponseTime", 42},
                      {"correctAnswers", 3},
                      {"peerDetails", {{"id", "p1"}, {"name", "Ravi"}, {"email", "r@x"}}}};
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("leaderboard_from_server"),
                               Json::array({Json{{"leaderBoard", flood(row, 100000)}}})));
    ASSERT_TRUE(waitUntil([board] { return !board->rows().empty(); }));
    // The leaderboard is cut to 100, and the store is checked beside the screen: the surplus is
    // not held in memory behind a shorter view. The last row is read to show that the rows kept
    // are filled in properly.
    EXPECT_EQ(board->rows().size(), 100u);
    EXPECT_EQ(store->state().chatWidgetAppState.leaderBoard.size(), 100u);
    EXPECT_EQ(board->rows().at(99)->name(), QStringLiteral("Ravi"));
    EXPECT_EQ(board->rows().at(99)->responseTime(), QStringLiteral("42 s"));

    ASSERT_TRUE(peer.emitToAll(
        QStringLiteral("upload_file_from_server"),
        Json::array(
            {Json{{"success", true},
                  {"data", {{"files", flood({{"id", 9}, {"key", "uploads/x.pdf"}}, 100000)}}}}})));
    ASSERT_TRUE(waitUntil([this] { return detail()->files()->chipCount() > 1; }));
    // The limit of 256 counts for the event and not for the box: the file present since the join
    // stays, and 256 of the 100,000 are added to it.
    EXPECT_EQ(detail()->files()->chipCount(), 1 + 256);

    // The student's card: ten correct answers at most, shown once the answering time is up.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data",
                                                  {{"correctAnswers", flood("A", 1000000)},
                                                   {"noOfOptions", 4},
                                                   {"questionNo", 1},
                                                   {"time", 1},
                                                   {"questionId", "q-1"},
                                                   {"type", "poll"}}}}})));
    auto* polls = qobject_cast<PollViewWidget*>(screen()->videoView()->answerCardLayer()->card());
    ASSERT_TRUE(polls);
    ASSERT_TRUE(waitUntil([polls] { return polls->card() != nullptr; }));
    // Here the limit is 10, and it already applies in the store, before the card shows anything.
    // The question lasts 1 second, so the answers appear after the short advance below.
    EXPECT_EQ(store->state().chatWidgetAppState.questionFromServer->correctAnswers.size(), 10);
    // The step of 0 ms lets the card have its first frame, from which its time runs. Two seconds
    // then cover the one second for answering and the second after it at which the reveal comes.
    time().advance(0ms);
    time().advance(2s);
    test::settleEvents();
    ASSERT_TRUE(polls->card());
    EXPECT_EQ(polls->card()->messageText(), QStringList(10, QStringLiteral("A")).join(','));

    // One line for each shortened list: the shares in the join's reply, the average shares, the
    // leaderboard, the files and the correct answers. More than five would mean repeated notices,
    // fewer a list that was cut silently or not at all.
    EXPECT_EQ(linesWith(console, QStringLiteral("only the first")), 5)
        << console.messages().join('\n').toStdString();
    // The class goes on: the next event arrives as usual.
    ASSERT_TRUE(barrier());
}

// The teacher's own poll comes back from the server with a flood of correct answers.
TEST_F(ClassScreenTest, ARunningPollShowsAtMostTenCorrectAnswers)
{
    // The acknowledgement decides what the running poll shows, not what the composer sent: one "C"
    // goes out, a million come back, and ten are displayed. The timer still starts at 30, so the
    // oversized answer does not hold up the countdown.
    ASSERT_TRUE(peer.setReply(QStringLiteral("question_sent_to_server"),
                              Json{{"correctAnswers", flood("C", 1000000)},
                                   {"noOfOptions", 4},
                                   {"questionNo", 1},
                                   {"time", 30},
                                   {"questionId", "q-7"},
                                   {"type", "mcq"}}));
    ASSERT_TRUE(enter(true));
    click(tabs()->tabButton(LiveLeftPart::kPolls));
    auto* middle = qobject_cast<MiddleWidget*>(tabs()->content());
    ASSERT_TRUE(middle);
    QuestionGenerate* composer = sendPoll(QStringLiteral("C"));
    ASSERT_TRUE(composer);

    ASSERT_TRUE(waitUntil([middle] { return middle->showsPollTimer(); }));
    auto* timer = middle->findChild<PollTimer*>();
    ASSERT_TRUE(timer);
    ASSERT_TRUE(waitUntil([timer] { return timer->detail(QStringLiteral("Correct options")); }));
    EXPECT_EQ(timer->detail(QStringLiteral("Correct options"))->value(),
              QStringList(10, QStringLiteral("C")).join(QStringLiteral(", ")));
    EXPECT_EQ(timer->timerText(), QStringLiteral("30"));
}

// Full screen removes the left column and the sidebar and builds them again afterwards. The state
// the user had there is therefore lost, while the video must not be requested a second time.
TEST_F(ClassScreenTest, FullScreenShowsTheVideoAloneAndBackTheRegionsStartAfresh)
{
    ASSERT_TRUE(enter());
    // The first request must be in before the switch, so that the final count of 1 compares with a
    // settled state. The sidebar and the tab are then moved away from their defaults to make a
    // fresh start visible.
    ASSERT_TRUE(waitUntil([this] { return videoRequests() == 1; }));
    ASSERT_TRUE(expandSidebar());
    click(tabs()->tabButton(LiveLeftPart::kAskQuestion));

    click(bar()->fullScreenButton());
    LiveClassDesktopScreen* s = screen();
    EXPECT_TRUE(s->isFullScreen());
    EXPECT_FALSE(s->leftColumn());
    EXPECT_FALSE(s->sidebar());
    // The bar belongs to the layout that changed, so a new one has to be awaited. The searches
    // that follow cover the whole screen and show that the regions are gone and not only out of
    // sight.
    ASSERT_TRUE(waitUntil([this] { return bar() != nullptr; }));
    test::settleEvents();
    EXPECT_EQ(s->findChildren<LiveChatSectionWidget*>().size(), 0);
    EXPECT_EQ(s->findChildren<PeerListWidget*>().size(), 0);
    EXPECT_EQ(s->videoView()->width(), s->width());
    EXPECT_EQ(bar()->fullScreenButton()->toolTip(), QStringLiteral("Exit FullScreen"));

    click(bar()->fullScreenButton());
    EXPECT_FALSE(s->isFullScreen());
    ASSERT_TRUE(s->sidebar());
    // Collapsed again and on the Chats tab, although it was left expanded and on "Ask a question".
    // Both are the starting values of newly built regions.
    EXPECT_FALSE(s->sidebar()->isExpanded());
    EXPECT_EQ(tabs()->selectedTab(), LiveLeftPart::kChats);
    ASSERT_TRUE(waitUntil([this] { return bar() != nullptr; }));
    test::settleEvents();
    EXPECT_EQ(s->sidebar()->width(), PeerListWidget::kCollapsedWidth);
    EXPECT_EQ(bar()->fullScreenButton()->toolTip(), QStringLiteral("FullScreen"));
    // The video plays on: no other playback address was asked for.
    ASSERT_TRUE(videoServiceMark());
    EXPECT_EQ(videoRequests(), 1);
}

// A student answers, then switches full screen on and off while the question runs: the card
// stays answered and counting, its reveal comes on time, and the page plays on unreloaded.
TEST_F(ClassScreenTest, FullScreenKeepsTheAnsweredCardAndThePlayingPage)
{
    // Timeline from the card's first frame: answered at 7 s, full screen at 8 s, back at 9 s,
    // reveal at 31 s. With 30 seconds for the question, the card must show 22 s and then 21 s at
    // the two switches.
    ASSERT_TRUE(enter());
    auto& web = webLayer.as<test::FakeWebViewPlatform>();
    ASSERT_TRUE(waitUntil([&] { return web.last() && !web.last()->loads.empty(); }));
    auto* polls = qobject_cast<PollViewWidget*>(screen()->videoView()->answerCardLayer()->card());
    ASSERT_TRUE(polls);
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data", mcqQuestion("q-1")}}})));
    ASSERT_TRUE(waitUntil([polls] { return polls->card() != nullptr; }));
    time().advance(0ms); // its first frame
    time().advance(7s);
    // A QPointer becomes null when its object is destroyed. Checked after each switch, it tells a
    // card that was kept from one that was built again with the same content.
    const QPointer<LiveQuestionAnswer> card = polls->card();
    test::clickRow(card->optionControl(), QStringLiteral("B"));
    ASSERT_TRUE(test::click(card->submitButton()));
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "answer_sent_to_server"; }));
    ASSERT_EQ(card->messageText(), QStringLiteral("Answer will display after poll ends."));

    for (const bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "back");
        time().advance(1s);
        ASSERT_TRUE(test::click(bar()->fullScreenButton()));
        test::settleEvents(2);
        ASSERT_EQ(screen()->isFullScreen(), fullScreen);
        ASSERT_TRUE(waitUntil([this] { return bar() != nullptr; }));
        test::settleEvents();
        auto* shown =
            qobject_cast<PollViewWidget*>(screen()->videoView()->answerCardLayer()->card());
        ASSERT_TRUE(shown);
        ASSERT_TRUE(card);
        // The view above may be another object after the switch, but the card in it must be the
        // same one. That is how the given answer and the running time survive.
        EXPECT_EQ(shown->card(), card.data());
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->messageText(), QStringLiteral("Answer will display after poll ends."));
        EXPECT_FALSE(card->submitButton()->isVisible());
        EXPECT_EQ(card->timeText(), fullScreen ? QStringLiteral("22 s") : QStringLiteral("21 s"));
    }

    // 31 seconds after it showed: the reveal.
    time().advance(22s);
    test::settleEvents();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->headingText(), QStringLiteral("Correct answer is"));
    EXPECT_EQ(card->messageText(), QStringLiteral("A"));
    EXPECT_EQ(peer.received(QStringLiteral("answer_sent_to_server")).size(), 1u);

    // The same page, loaded once, never restarted.
    EXPECT_EQ(web.created(), 1);
    EXPECT_EQ(web.last()->loads.size(), 1u);
    ASSERT_TRUE(videoServiceMark());
    EXPECT_EQ(videoRequests(), 1);
}

// Messages arrive while the chat is on show; the user looks at another tab and comes back.
TEST_F(ClassScreenTest, BackOnTheChatsTabTheListShowsTheNewestMessage)
{
    // Twelve long messages are sent so that the list overflows. They are awaited in the store
    // before the tabs change, because the list under test is the one built on coming back, with
    // the messages already there.
    ASSERT_TRUE(enter());
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(peer.emitToAll(
            QStringLiteral("chat_msg_from_server"),
            Json::array({Json{{"msg", "message " + std::to_string(i) +
                                          " with words enough to take a few lines of the list"},
                              {"peerDetails", {{"id", "p2"}, {"name", "Ravi"}}}}})));
    }
    ASSERT_TRUE(
        waitUntil([this] { return store->state().chatWidgetAppState.chatMessages.size() == 12; }));

    click(tabs()->tabButton(LiveLeftPart::kPollResults));
    click(tabs()->tabButton(LiveLeftPart::kChats));
    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    LiveMessageList* list = chat->messageList();
    ASSERT_EQ(list->cards().size(), 12u);
    // This local hides the fixture's bar(). A maximum above 0 proves that there is something to
    // scroll; without it the comparison of value and maximum would hold for a list that never
    // moved.
    QScrollBar* bar = list->scrollArea()->verticalScrollBar();
    ASSERT_TRUE(waitUntil([bar] { return bar->maximum() > 0; }));
    // The newest message stands whole in the list's view.
    const auto newestShown = [list] {
        LiveChatCard* last = list->cards().back();
        QWidget* view = list->scrollArea()->viewport();
        return view->rect().contains(QRect(last->mapTo(view, QPoint()), last->size()));
    };
    EXPECT_TRUE(waitUntil(newestShown));
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(test::readable(list->cards().back()->messageLabel()));
}

// A tap anywhere on the strip opens or closes it, except in the search field, which needs its taps
// for itself. The places tried are an avatar, the field and a name.
TEST_F(ClassScreenTest, TheSidebarTogglesOnTapsOnTheStripButNotInItsField)
{
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peerJoins("p2", "Ravi"));
    EXPECT_EQ(sidebar()->width(), PeerListWidget::kCollapsedWidth);
    // On an avatar of the column.
    auto* column = qobject_cast<LivePeersListWidget*>(sidebar()->content());
    ASSERT_TRUE(column);
    ASSERT_TRUE(waitUntil([column] { return column->rowCount() == 2; }));
    tapAt(sidebar(), column->mapTo(sidebar(), column->rowRect(0).center()));
    EXPECT_TRUE(sidebar()->isExpanded());
    ASSERT_TRUE(waitUntil([this] { return sidebar()->width() == PeerListWidget::kExpandedWidth; }));

    QLineEdit* field = teacherList()->searchField();
    tapAt(sidebar(), field->mapTo(sidebar(), field->rect().center()));
    EXPECT_TRUE(field->hasFocus());
    // Kept: a collapse would run as an animation, and nothing marks that none started.
    EXPECT_TRUE(test::holdsFor([this] {
        return sidebar()->isExpanded() && sidebar()->width() == PeerListWidget::kExpandedWidth;
    }));

    // On a name.
    const QRect name = teacherList()->nameRect(1);
    ASSERT_TRUE(name.isValid());
    tapAt(sidebar(), teacherList()->mapTo(sidebar(), name.center()));
    EXPECT_FALSE(sidebar()->isExpanded());
    EXPECT_TRUE(qobject_cast<LivePeersListWidget*>(sidebar()->content()));
    EXPECT_TRUE(
        waitUntil([this] { return sidebar()->width() == PeerListWidget::kCollapsedWidth; }));
}

// What a user sees in a list: the name (or, in the column, the initial) drawn at each row's
// place, in order, every row inside the visible part of the list.
QStringList screenShownTexts(const PeerRowsList* list, int role)
{
    // Each text is read from the item found at the drawn position, so rows standing in the wrong
    // place give the wrong texts. The loop ends at the first row not wholly in view; the result is
    // then shorter than the list, and a comparison with the full names fails.
    QStringList texts;
    PeerRowsView* view = list->view();
    for (int i = 0; i < list->rowCount(); ++i) {
        const QRect row = view->rowRect(i);
        if (!view->viewport()->rect().contains(row))
            break;
        const QRect name = view->nameRect(i);
        // The column draws no names and reports an invalid rectangle for them. The middle of the
        // row takes its place, and the role decides whether the initial or the name is read there.
        texts << view->indexAt(name.isValid() ? name.center() : row.center()).data(role).toString();
    }
    return texts;
}

// The parameter is the role again: true for the teacher, false for the student.
class ClassScreenLists : public ClassScreenTest, public ::testing::WithParamInterface<bool> {};

// Checks the column and the full list for both roles, then takes out the middle of three rows. A
// removal at the edge would not show whether the row behind it moved up correctly.
TEST_P(ClassScreenLists, ARowPerJoinedPeerAndALeaveRemovesExactlyThatRow)
{
    const bool teacher = GetParam();
    ASSERT_TRUE(enter(teacher));
    ASSERT_TRUE(peerJoins("p2", "Ravi"));
    ASSERT_TRUE(peerJoins("p3", "sita"));
    auto* column = qobject_cast<PeerRowsList*>(sidebar()->content());
    ASSERT_TRUE(column);
    ASSERT_TRUE(waitUntil([column] { return column->rowCount() == 3; }));
    // The initial is a capital even where the name is not: "sita" gives "S", although the full
    // list shows the name as it was written.
    EXPECT_EQ(screenShownTexts(column, PeerListModel::InitialRole), (QStringList{"A", "R", "S"}));
    EXPECT_FALSE(column->nameRect(0).isValid()) << "the column shows no names";

    ASSERT_TRUE(expandSidebar());
    auto* list = qobject_cast<PeerRowsList*>(sidebar()->content());
    ASSERT_TRUE(list);
    EXPECT_EQ(screenShownTexts(list, Qt::DisplayRole), (QStringList{"Asha", "Ravi", "sita"}));
    // Rows one under the other, the name after the avatar.
    EXPECT_LT(list->rowRect(0).bottom(), list->rowRect(1).top());
    EXPECT_GT(list->nameRect(1).left(), list->rowRect(1).left() + 40);
    const PeerPtr sita = list->listedPeers()[2];

    // The spies are set on the model of the expanded list just before the leave, so they record
    // that change alone. A reset would look the same to the eye but would drop the scroll position
    // and selection of the view.
    QSignalSpy removed(list->view()->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(list->view()->model(), &QAbstractItemModel::modelReset);
    ASSERT_TRUE(
        peer.emitToAll(QStringLiteral("peer_leave"),
                       Json::array({Json{{"peerLeaved", screenPeerObject("p2", "Ravi")}}})));
    ASSERT_TRUE(waitUntil([list] { return list->rowCount() == 2; }));
    EXPECT_EQ(screenShownTexts(list, Qt::DisplayRole), (QStringList{"Asha", "sita"}));
    ASSERT_EQ(removed.size(), 1);
    // The arguments of rowsRemoved are the parent, the first row and the last row. Both being 1
    // means that one row, Ravi's, went. Comparing the pointer of the next entry shows that it was
    // kept and not built again.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(list->listedPeers()[1], sita) << "the other rows stay as they were";
}

INSTANTIATE_TEST_SUITE_P(StudentOrTeacher, ClassScreenLists, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Teacher" : "Student"; });

// A text as its reader sees it: its characters from left to right, where their glyphs stand once
// laid out in `font`.
QString readingOf(const QString& text, const QFont& font)
{
    // The text is laid out in a single line, then each character is paired with the x position of
    // its glyph and sorted by it. What comes out is the order on screen: "ab" behind a
    // right-to-left override yields "ba".
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<std::pair<qreal, QChar>> placed;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).category() == QChar::Other_Format)
            continue; // drawn as nothing
        const QList<QGlyphRun> runs = line.glyphRuns(i, 1);
        if (!runs.isEmpty() && !runs.front().positions().isEmpty())
            placed.emplace_back(runs.front().positions().front().x(), text.at(i));
    }
    // The sort is stable so that characters at the same position keep their order in the text.
    // Characters without a glyph of their own were not added and do not appear in the reading.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QString reading;
    for (const auto& p : placed)
        reading += p.second;
    return reading;
}

// Direction controls in a name must not change how the name reads, and those in a message must not
// affect what stands beside it. The texts are judged by readingOf(), since a comparison of strings
// would not show what the reader sees.
TEST_F(ClassScreenTest, ASendersDirectionControlsNeitherTurnTheNameNorReachPastTheMessage)
{
    ASSERT_TRUE(enter(true));
    // "Ad", an override, "nimm": drawn as it stands it reads "Admmin".
    const std::string spoof = "Ad\u202Enimm";
    ASSERT_TRUE(peerJoins("p2", spoof));
    ASSERT_TRUE(peerJoins("p3", "\u2067zed"));
    ASSERT_TRUE(peer.emitToAll(
        QStringLiteral("chat_msg_from_server"),
        Json::array(
            {Json{{"msg", "\u202Eolleh"}, {"peerDetails", {{"id", "p2"}, {"name", spoof}}}}})));
    ASSERT_TRUE(
        waitUntil([this] { return store->state().chatWidgetAppState.chatMessages.size() == 1; }));
    test::settleEvents();

    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    ASSERT_EQ(chat->messageList()->cards().size(), 1u);
    LiveChatCard* card = chat->messageList()->cards().front();
    ASSERT_EQ(card->nameLabel()->displayedLines().size(), 1);
    EXPECT_EQ(readingOf(card->nameLabel()->displayedLines().front(), card->nameLabel()->font()),
              QStringLiteral("Adnimm"));
    // The message keeps its own override ("hello" reads as its writer meant), and it ends there:
    // what follows it in a line reads as written.
    ElidedLabel* message = card->messageLabel();
    // " ok" is added to the displayed line to see whether the override ends with the message. If
    // it did not, the added text would be turned as well and the line would read "ko hello".
    ASSERT_EQ(message->displayedLines().size(), 1);
    EXPECT_EQ(readingOf(message->displayedLines().front() + QStringLiteral(" ok"), message->font()),
              QStringLiteral("hello ok"));

    ASSERT_TRUE(expandSidebar());
    auto* list = qobject_cast<PeerRowsList*>(sidebar()->content());
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([list] { return list->rowCount() == 3; }));
    const QStringList names = screenShownTexts(list, Qt::DisplayRole);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(readingOf(names[1], list->font()), QStringLiteral("Adnimm"));
    EXPECT_EQ(readingOf(names[2], list->font()), QStringLiteral("zed"));
    // The initials are Asha, "Ad..." and "zed". The third name begins with an invisible control,
    // and the list still shows "Z", so the initial is taken from the first visible letter.
    EXPECT_EQ(screenShownTexts(list, PeerListModel::InitialRole), (QStringList{"A", "A", "Z"}));
}

// The rows are painted by a view over a model, so the number of widgets must not grow with the
// class. It is counted with one row and again with 2001, the teacher and 2000 students.
TEST_F(ClassScreenTest, ThousandsOfJoinsAddNoWidgetsToTheList)
{
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(expandSidebar());
    LivePeersFullListTeacherWidget* list = teacherList();
    ASSERT_TRUE(list);
    const auto before = list->findChildren<QWidget*>().size();
    constexpr int kJoins = 2000;
    for (int i = 0; i < kJoins; ++i) {
        const std::string id = "j" + std::to_string(i);
        ASSERT_TRUE(
            peer.emitToAll(QStringLiteral("new_peer_joined"),
                           Json::array({Json{{"peer", screenPeerObject(id, "Student " + id)}}})));
    }
    // The wait is for the full count, because the joins arrive as separate events. The last name
    // shows that the order of arrival was kept to the end.
    ASSERT_TRUE(waitUntil([list] { return list->rowCount() == kJoins + 1; }));
    test::settleEvents();
    EXPECT_EQ(list->findChildren<QWidget*>().size(), before);
    EXPECT_EQ(list->listedPeers().back()->name, QStringLiteral("Student j1999"));
}

// Keeps two things apart: the keyword in the store, which follows the typing, and the filter of
// the list, which follows Enter or the icon. Clearing the field is the exception and restores the
// list without either.
TEST_F(ClassScreenTest, TheSearchFiltersOnEnterOrTheIconOnly)
{
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peerJoins("p2", "Ravi"));
    ASSERT_TRUE(peerJoins("p3", "RAMESH"));
    ASSERT_TRUE(peerJoins("p4", "Sita"));
    ASSERT_TRUE(expandSidebar());
    LivePeersFullListTeacherWidget* list = teacherList();
    QLineEdit* field = list->searchField();
    const QStringList everyone = {"Asha", "Ravi", "RAMESH", "Sita"};
    ASSERT_EQ(listedNames(list), everyone);

    field->setFocus();
    // "rA" differs in case from both names it must find, "Ravi" and "RAMESH", so this also covers
    // the comparison regardless of case. The keyword is stored as it was typed.
    QTest::keyClicks(field, QStringLiteral("rA"));
    EXPECT_TRUE(keepsListing(list, everyone)) << "typing alone";
    EXPECT_EQ(store->state().peersWidgetAppState.searchKeyword, QStringLiteral("rA"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(comesToList(list, {"Ravi", "RAMESH"}));

    // Clearing lists everyone without Enter.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(comesToList(list, everyone));
    // The icon with an empty field must not be taken as a search for nothing, which would empty
    // the list. The search for "zz" after it shows the other case: a word without a match does
    // give an empty list.
    click(list->searchButton());
    EXPECT_TRUE(keepsListing(list, everyone)) << "the icon with an empty field";

    QTest::keyClicks(field, QStringLiteral("zz"));
    click(list->searchButton());
    EXPECT_TRUE(comesToList(list, {}));

    field->clear();
    QTest::keyClicks(field, QStringLiteral("si"));
    click(list->searchButton());
    EXPECT_TRUE(comesToList(list, {"Sita"}));
    // Someone joining under the filter lists everyone; the field keeps its text.
    ASSERT_TRUE(peerJoins("p5", "Kiran"));
    EXPECT_TRUE(comesToList(list, everyone + QStringList{"Kiran"}));
    EXPECT_EQ(field->text(), QStringLiteral("si"));
}

// The ways out of the confirmation dialog. Yes is the one that has to send something; the other
// three must leave the class as it is.
enum class KickAnswer { No, CloseIcon, TapOutside, Yes };

class ClassScreenKick : public ClassScreenTest, public ::testing::WithParamInterface<KickAnswer> {};

// Opens the menu of one student, chooses the entry and answers the dialog in the way of the
// parameter. The part up to the dialog is the same each time, so the four runs differ in the
// answer alone.
TEST_P(ClassScreenKick, OnlyYesSendsTheRemovalOfThatStudent)
{
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peerJoins("p2", "Ravi"));
    ASSERT_TRUE(expandSidebar());
    // The click must come before the kick widget is asked for, because the menu examined is the
    // one that this click opened.
    clickMenuOf(QStringLiteral("Ravi"));
    // The menu that the click opened.
    KickPeerWidget* kick = teacherList()->kickWidget(rowOf(teacherList(), QStringLiteral("Ravi")));
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->socketId(), QStringLiteral("s-p2"));
    ASSERT_TRUE(kick->menu());
    ASSERT_TRUE(waitUntil([kick] { return kick->menu()->isVisible(); }));
    EXPECT_EQ(kick->entryText()->text(), QStringLiteral("Kick from class"));
    QTest::mouseClick(kick->menuEntry(), Qt::LeftButton);
    test::settleEvents(2);
    EXPECT_FALSE(kick->menu()->isVisible());

    auto* popup = topDialog<KickPeerPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->title(), QStringLiteral("Kick Student"));
    EXPECT_EQ(popup->text(),
              QStringLiteral("Are you sure you want to kick this student out of the class?"));
    switch (GetParam()) {
    case KickAnswer::No:
        click(popup->noButton());
        break;
    case KickAnswer::CloseIcon:
        click(popup->closeButton());
        break;
    case KickAnswer::TapOutside:
        tapOutsideTopDialog();
        break;
    case KickAnswer::Yes:
        click(popup->yesButton());
        break;
    }
    EXPECT_EQ(routesNamed(QStringLiteral("KickPeerPopup")), 0);
    // The mark follows whatever the answer sent, so for the three refusals an empty list of kicks
    // is final. The dialog must be closed by then in all four cases.
    ASSERT_TRUE(sendMark());
    const auto kicks = peer.received(QStringLiteral("kick_out_from_class_to_server"));
    if (GetParam() == KickAnswer::Yes) {
        // Both ids of the student go out, the socket id taken from the row and the participant's
        // own. The comparison is with a list of one, so a repeated removal would fail too.
        EXPECT_EQ(kicks, std::vector<Json>{
                             Json::array({Json{{"peerSocketId", "s-p2"}, {"peerId", "p2"}}})});
    } else {
        EXPECT_TRUE(kicks.empty());
    }
    // The removal alone changes no list.
    EXPECT_EQ(listedNames(teacherList()), (QStringList{"Asha", "Ravi"}));
}

INSTANTIATE_TEST_SUITE_P(Answers, ClassScreenKick,
                         ::testing::Values(KickAnswer::No, KickAnswer::CloseIcon,
                                           KickAnswer::TapOutside, KickAnswer::Yes),
                         [](const auto& info) {
                             switch (info.param) {
                             case KickAnswer::No:
                                 return "No";
                             case KickAnswer::CloseIcon:
                                 return "CloseIcon";
                             case KickAnswer::TapOutside:
                                 return "TapOutside";
                             case KickAnswer::Yes:
                                 break;
                             }
                             return "Yes";
                         });

// The kick menu stands out from the white list in a box of its own; its confirmation dims the
// participants' column with the rest of the screen.
TEST_F(ClassScreenTest, TheKickMenuHasABoxAndItsConfirmationDimsThePeersColumn)
{
    // The menu and the dimming are judged by pixels, at a wide and at a narrow window, because
    // neither a missing outline nor a barrier behind the column would show in the widgets'
    // properties.
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peerJoins("p2", "Ravi"));
    for (int width : {1280, 600}) {
        SCOPED_TRACE(width);
        window->resize(width);
        ASSERT_TRUE(expandSidebar());
        test::settleEvents();
        // Taken before the menu opens, as the undimmed state that the picture under the dialog is
        // compared with. Both come from the same width, so equal coordinates mean the same spot.
        const QImage before = test::shownImage(&window->window);
        clickMenuOf(QStringLiteral("Ravi"));
        KickPeerWidget* kick =
            teacherList()->kickWidget(rowOf(teacherList(), QStringLiteral("Ravi")));
        ASSERT_TRUE(kick && kick->menu());
        ASSERT_TRUE(waitUntil([kick] { return kick->menu()->isVisible(); }));
        test::settleEvents();
        QMenu* menu = kick->menu();
        const QImage drawn = test::drawnImage(menu);
        // A point 4 pixels from the right edge at half height stands for the menu's background.
        // The middle of each of the four edges must differ from it by more than the tolerance of
        // 24, which is what makes the outline visible on a white list.
        const QColor inside = drawn.pixelColor(drawn.width() - 4, drawn.height() / 2);
        EXPECT_TRUE(test::nearColour(inside, Qt::white));
        for (const QPoint edge :
             {QPoint(0, drawn.height() / 2), QPoint(drawn.width() - 1, drawn.height() / 2),
              QPoint(drawn.width() / 2, 0), QPoint(drawn.width() / 2, drawn.height() - 1)})
            EXPECT_FALSE(test::nearColour(drawn.pixelColor(edge), inside, 24))
                << "no box line at " << edge.x() << "," << edge.y();

        QTest::mouseClick(kick->menuEntry(), Qt::LeftButton);
        test::settleEvents(4);
        ASSERT_TRUE(topDialog<KickPeerPopup>());
        const QImage dimmed = test::shownImage(&window->window);
        // The barrier covers the whole window, the column included, and darkens it there.
        EXPECT_EQ(window->navigator()->topWidget()->geometry(), window->navigator()->rect());
        const QWidget* column = sidebar();
        for (const QPoint at : {QPoint(column->width() / 2, column->height() - 20),
                                QPoint(column->width() - 5, 20), QPoint(5, column->height() / 2)}) {
            const QPoint inWindow = column->mapTo(&window->window, at);
            const QWidget* dialog = window->navigator()->topContent();
            // At the narrow width a point may lie outside the window or beneath the dialog, where
            // no dimming can be judged; it is passed over. The points that remain must lose over a
            // quarter of their lightness: 255 has to fall below 255 * 3 / 4 = 191.
            if (!window->window.rect().contains(inWindow) ||
                rectIn(dialog, &window->window).contains(inWindow))
                continue;
            const QColor was = before.pixelColor(inWindow);
            const QColor now = dimmed.pixelColor(inWindow);
            EXPECT_LT(now.lightness(), was.lightness() * 3 / 4)
                << "undimmed at " << inWindow.x() << "," << inWindow.y();
        }
        // The dialog is closed at the end of the round. The next width needs free access to the
        // sidebar and an undimmed picture to start from.
        click(topDialog<KickPeerPopup>()->noButton());
        ASSERT_FALSE(topDialog<KickPeerPopup>());
    }
}

// Covers the teacher's own row and that of a second teacher. Both have the three dots and a menu
// like a student's, but the entry is grey and choosing it neither opens the dialog nor sends a
// removal.
TEST_F(ClassScreenTest, ATeachersRowHasAGreyEntryThatDoesNothing)
{
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peerJoins("p9", "Meera", true));
    ASSERT_TRUE(expandSidebar());
    for (const QString& name : {QStringLiteral("Asha"), QStringLiteral("Meera")}) {
        clickMenuOf(name);
        KickPeerWidget* kick = teacherList()->kickWidget(rowOf(teacherList(), name));
        ASSERT_TRUE(kick);
        EXPECT_TRUE(kick->isTeacher());
        ASSERT_TRUE(kick->menu());
        ASSERT_TRUE(waitUntil([kick] { return kick->menu()->isVisible(); }));
        EXPECT_TRUE(kick->entryText()->styleSheet().contains(style::cssColor(style::kOutlineGrey)));
        QTest::mouseClick(kick->menuEntry(), Qt::LeftButton);
        test::settleEvents(2);
        // The menu stays open, which sets this entry apart from a student's, where the click
        // closes it. It is therefore closed by hand, or it would still be open when the next row
        // is clicked.
        EXPECT_TRUE(kick->menu()->isVisible()) << name.toStdString();
        EXPECT_EQ(routesNamed(QStringLiteral("KickPeerPopup")), 0);
        kick->menu()->close();
    }
    ASSERT_TRUE(sendMark());
    EXPECT_TRUE(peer.received(QStringLiteral("kick_out_from_class_to_server")).empty());
}

// The student's way out: the dialog goes first, then the leave is sent and the home page comes.
// The dialog does not wait for the server.
TEST_F(ClassScreenTest, TheStudentsYesClosesTheDialogLeavesAndGoesHome)
{
    ASSERT_TRUE(enter());
    click(bar()->leaveOrEndButton());
    auto* confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    // A plain mouse click, since click() would also let queued events run. The next check is about
    // the moment directly after the click, before the home page can have come.
    QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
    // Closed at once, before the home page comes.
    EXPECT_EQ(routesNamed(QStringLiteral("LeaveOrEndClassPopup")), 0);
    EXPECT_TRUE(peer.waitForLine([](const Json& l) { return l.value("got", "") == "leave_room"; }));
    EXPECT_TRUE(waitUntil([this] { return topPage() == "HomeScreen"; }));
}

// Unlike a student's leave, the end of a class waits for the server: the dialog shows its
// indicator until the acknowledgement. The class itself stays open, because leaving follows from
// the server's event to everyone and not from the request.
TEST_F(ClassScreenTest, TheEndSpinsIgnoresTapsAndItsAcknowledgementClosesIt)
{
    ASSERT_TRUE(enter(true));
    click(bar()->leaveOrEndButton());
    auto* confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    QPointer<LeaveOrEndClassPopup> guard(confirm);
    EXPECT_FALSE(confirm->isLoading());
    // Again without settling events. The acknowledgement could otherwise be handled at once, and
    // the dialog would be gone before its indicator and the second click could be tried.
    QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
    EXPECT_TRUE(confirm->isLoading());
    QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return routesNamed("LeaveOrEndClassPopup") == 0; }));
    ASSERT_TRUE(sendMark());
    // The mark was sent after both clicks, so a second request would be in the list by now. The
    // store does not yet count the class as ended either.
    EXPECT_EQ(peer.received(QStringLiteral("END_MEET_TO_SERVER")).size(), 1u);
    EXPECT_FALSE(store->state().chatWidgetAppState.isClassEnded);
    // The end request alone does not leave the class.
    EXPECT_EQ(topPage(), QStringLiteral("LiveClassDesktopScreen"));
}

// The waiting state must outlive the dialog. If it belonged to the dialog, closing and reopening
// it would offer a fresh "Yes", and the end could be requested twice.
TEST_F(ClassScreenTest, AnUnansweredEndKeepsSpinningInAReopenedDialog)
{
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peer.setReply(QStringLiteral("END_MEET_TO_SERVER"), nullptr));
    click(bar()->leaveOrEndButton());
    auto* confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    click(confirm->yesButton());
    EXPECT_TRUE(confirm->isLoading());
    // "No" works while the request is pending: it closes the dialog but does not take the request
    // back, as the reopened one shows.
    click(confirm->noButton());
    EXPECT_EQ(routesNamed(QStringLiteral("LeaveOrEndClassPopup")), 0);

    click(bar()->leaveOrEndButton());
    confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->isLoading());
    click(confirm->yesButton());
    // After the third click in all, the mark shows that the peer has one request. The dialog is
    // still there, since no acknowledgement has come to close it.
    ASSERT_TRUE(sendMark());
    EXPECT_EQ(peer.received(QStringLiteral("END_MEET_TO_SERVER")).size(), 1u);
    EXPECT_TRUE(topDialog<LeaveOrEndClassPopup>());
}

// With nobody to answer, an indicator would turn for ever. "Yes" therefore changes nothing in the
// dialog, which stays ready for another try.
TEST_F(ClassScreenTest, WithoutAConnectionTheEndSendsNothingAndTheDialogStays)
{
    test::ConsoleCapture console;
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peer.disconnectAll());
    // The console line tells that the client knows of the drop. Clicking earlier could find it
    // still believing in its connection.
    ASSERT_TRUE(
        waitUntil([&] { return console.contains(QStringLiteral("Disconnected from socket")); }));
    click(bar()->leaveOrEndButton());
    auto* confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    click(confirm->yesButton());
    EXPECT_FALSE(confirm->isLoading());
    EXPECT_EQ(confirm->yesButton()->text(), QStringLiteral("Yes"));
    // Kept: without a connection nothing answers, so no later event can mark the end.
    EXPECT_TRUE(test::holdsFor([this] { return topDialog<LeaveOrEndClassPopup>() != nullptr; }));
    EXPECT_TRUE(peer.received(QStringLiteral("END_MEET_TO_SERVER")).empty());
}

// The parameter is the name of the server's event, the removal of this student or the end of the
// class. It is sent to the client as it stands.
class ClassScreenLeftByServer : public ClassScreenTest,
                                public ::testing::WithParamInterface<const char*> {};

// Piles four dialogs on the class and has the server end the student's stay. Going home must clear
// the whole pile, since a dialog left behind would act on a class that no longer exists.
TEST_P(ClassScreenLeftByServer, ClosesTheClassDialogsAndSwitchesTheWakeLockOff)
{
    // Installed before the class is entered, so that the lock switched on by the class is the one
    // examined here.
    test::ScopedLayer<WakeLock> lock{std::make_unique<DesktopWakeLock>()};
    ASSERT_TRUE(enter());
    // The picker as the chat opens it, and the class's other dialogs.
    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    click(chat->emojiButton());
    ASSERT_TRUE(topDialog<EmojiContainer>());
    // These three are opened by calls, since the emoji picker already lies over the controls. The
    // check below makes sure that each is really on the stack once; otherwise their absence at the
    // end would prove nothing.
    LeaveOrEndClassPopup::open(screen(), false);
    KickPeerPopup::open(screen(), [] {});
    bar()->openQuestionComposer();
    test::settleEvents();
    const QStringList names = {"EmojiContainer", "LeaveOrEndClassPopup", "KickPeerPopup",
                               "QuestionGenerate"};
    for (const QString& name : names)
        ASSERT_EQ(routesNamed(name), 1) << name.toStdString();
    EXPECT_TRUE(lock->isEnabled());

    ASSERT_TRUE(peer.emitToAll(QString::fromLatin1(GetParam()), Json::array({Json::object()})));
    ASSERT_TRUE(waitUntil([this] { return topPage() == "HomeScreen"; }));
    test::settleEvents();
    for (const QString& name : names)
        EXPECT_EQ(routesNamed(name), 0) << name.toStdString();
    EXPECT_FALSE(lock->isEnabled());
    // A removed student is told why the class is gone; the end of the class says nothing.
    const bool removed = std::string(GetParam()).starts_with("kick");
    EXPECT_EQ(toasts().contains(QStringLiteral("You have been removed from this class")), removed);
    if (removed) {
        const auto shown = ToastHost::of(window->app)->visibleToasts();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back()->property("kind").toString(), QStringLiteral("error"));
    }
}

// The suffix of each test's name is chosen from the event's name, and the two readable words also
// keep underscores out of it.
INSTANTIATE_TEST_SUITE_P(RemovalOrEnd, ClassScreenLeftByServer,
                         ::testing::Values("kick_out_from_class_from_server",
                                           "END_MEET_FROM_SERVER"),
                         [](const auto& info) {
                             return std::string(info.param).starts_with("kick") ? "Removal" : "End";
                         });

// The card floats over the video in a layer that covers more than the card. The geometry is
// checked first, then with childAt() and real taps that the layer does not swallow clicks meant
// for the controls.
TEST_F(ClassScreenTest, TheAnswerCardSitsInTheVideoLayerAndLeavesTheControlsInReach)
{
    ASSERT_TRUE(enter());
    TPStreamLiveVideoPlayerWidget* view = screen()->videoView();
    AnswerCardLayer* layer = view->answerCardLayer();
    auto* polls = qobject_cast<PollViewWidget*>(layer->card());
    ASSERT_TRUE(polls);
    EXPECT_FALSE(polls->card());

    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data",
                                                  {{"correctAnswers", {"A"}},
                                                   {"noOfOptions", 4},
                                                   {"questionNo", 1},
                                                   {"time", 30},
                                                   {"questionId", "q-1"},
                                                   {"type", "mcq"}}}}})));
    ASSERT_TRUE(waitUntil([polls] { return polls->card() != nullptr; }));
    test::settleEvents();
    const QRect card = polls->geometry();
    EXPECT_FALSE(card.isEmpty());
    // The gap on the right: the layer's width less the card's right edge, computed as x + width.
    // It is the same 10 pixels as the gap above the bar.
    EXPECT_EQ(layer->width() - (card.x() + card.width()), 10);
    // It stands 10 pixels above the control bar, not over it.
    const int barTop = view->bottomBar()->mapTo(view, QPoint()).y();
    // bottomLeft() names the last row of the card's own pixels, so one more is subtracted to count
    // the free rows. With the bar's top at 500 and the card ending at 489, the result is 500 - 489
    // - 1 = 10.
    EXPECT_EQ(barTop - layer->mapTo(view, card.bottomLeft()).y() - 1, 10);

    // The card takes its own area's taps; the bar's controls beside it keep theirs.
    const QPoint overCard = layer->mapTo(view, card.center());
    // childAt() returns the deepest widget at the point, which may be a label inside the card, so
    // a descendant counts as much as the view itself. For the buttons the exact widget is
    // demanded.
    EXPECT_TRUE(polls->isAncestorOf(view->childAt(overCard)) || view->childAt(overCard) == polls);
    QPushButton* leave = bar()->leaveOrEndButton();
    const QPoint overLeave = leave->mapTo(view, leave->rect().center());
    EXPECT_EQ(view->childAt(overLeave), leave);
    // The full-screen button at the bar's right end, under the card's corner, too.
    QAbstractButton* fullScreen = bar()->fullScreenButton();
    const QPoint overFullScreen = fullScreen->mapTo(view, fullScreen->rect().center());
    EXPECT_EQ(view->childAt(overFullScreen), fullScreen);
    tapAt(view, overFullScreen);
    EXPECT_TRUE(screen()->isFullScreen());
    // The switch has built the bar again, and the old `leave` went with the old one. It is fetched
    // anew before its position is used.
    ASSERT_TRUE(waitUntil([this] { return bar() != nullptr; }));
    test::settleEvents();
    leave = bar()->leaveOrEndButton();
    tapAt(screen()->videoView(), leave->mapTo(screen()->videoView(), leave->rect().center()));
    EXPECT_TRUE(topDialog<LeaveOrEndClassPopup>());
}

// Both text fields are used as a student would: a click for the focus, then keys into whatever has
// it. After each send the field must be empty and still focused, so that the next message can be
// typed without another click.
TEST_F(ClassScreenTest, AStudentClicksIntoTheChatAndQuestionFieldsAndTypesWhatIsSent)
{
    ASSERT_TRUE(enterThroughPreview());
    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    QTest::mouseClick(chat->input(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), chat->input()) << "a click focuses the chat field";
    typeIntoFocus(QStringLiteral("hello class"));
    pressIntoFocus(Qt::Key_Return);
    EXPECT_TRUE(chat->input()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), chat->input());
    typeIntoFocus(QStringLiteral("second"));
    click(chat->sendButton());
    EXPECT_TRUE(chat->input()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), chat->input()) << "the send button keeps the focus";
    ASSERT_TRUE(waitUntil(
        [this] { return peer.received(QStringLiteral("chat_msg_to_server")).size() == 2; }));
    // The messages are compared as a whole list, so their order counts, and a message sent twice
    // by Return or by the button would show up.
    EXPECT_EQ(peer.received(QStringLiteral("chat_msg_to_server")),
              (std::vector<Json>{Json::array({Json{{"msg", "hello class"}}}),
                                 Json::array({Json{{"msg", "second"}}})}));

    click(tabs()->tabButton(LiveLeftPart::kAskQuestion));
    auto* ask = qobject_cast<LiveQuestion*>(tabs()->content());
    ASSERT_TRUE(ask);
    QTest::mouseClick(ask->input(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), ask->input()) << "a click focuses the question field";
    typeIntoFocus(QStringLiteral("why?"));
    pressIntoFocus(Qt::Key_Return);
    EXPECT_TRUE(ask->input()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), ask->input());
    typeIntoFocus(QStringLiteral("and how?"));
    click(ask->sendButton());
    EXPECT_EQ(QApplication::focusWidget(), ask->input());
    ASSERT_TRUE(waitUntil([this] {
        return peer.received(QStringLiteral("question_msg_sent_to_server")).size() == 2;
    }));
    EXPECT_EQ(peer.received(QStringLiteral("question_msg_sent_to_server")),
              (std::vector<Json>{Json::array({Json{{"questionMsg", "why?"}}}),
                                 Json::array({Json{{"questionMsg", "and how?"}}})}));
}

// The chat field has to be within reach of the keyboard alone. What is typed there is then sent
// with Return, so that the way needs no mouse at any point.
TEST_F(ClassScreenTest, TabReachesTheChatField)
{
    ASSERT_TRUE(enterThroughPreview());
    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    // From wherever the focus is on the class screen, forward through the focus chain.
    bool reached = false;
    // The number of steps is bounded, since a focus chain that leaves the field out would go round
    // without end. When nothing has the focus, Tab goes to the window itself, which starts the
    // chain.
    for (int i = 0; i < 40 && !reached; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window->window.window(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == chat->input();
    }
    ASSERT_TRUE(reached);
    typeIntoFocus(QStringLiteral("by keyboard"));
    pressIntoFocus(Qt::Key_Return);
    EXPECT_TRUE(peer.waitForLine([](const Json& l) {
        return l.value("got", "") == "chat_msg_to_server" &&
               l["args"] == Json::array({Json{{"msg", "by keyboard"}}});
    }));
}

// The teacher's running poll at each width a user gives the window: every label whole within
// its own width, the details apart from each other, "Add 10 seconds" inside the column's inset.
TEST_F(ClassScreenTest, TheTeachersPollCardFitsItsTextsInTheColumnAtEveryWidth)
{
    // The poll runs throughout the test, with the clock standing still, so the same card is
    // measured at both widths. Positions are taken in the viewport of its scroll area, which is
    // what the teacher can see of it.
    ASSERT_TRUE(enter(true));
    click(tabs()->tabButton(LiveLeftPart::kPolls));
    QuestionGenerate* composer = sendPoll(QStringLiteral("B"));
    ASSERT_TRUE(composer);
    auto* middle = qobject_cast<MiddleWidget*>(tabs()->content());
    ASSERT_TRUE(middle);
    ASSERT_TRUE(waitUntil([middle] { return middle->showsPollTimer(); }));
    auto* timer = middle->findChild<PollTimer*>();
    ASSERT_TRUE(timer);
    ASSERT_TRUE(waitUntil([timer] { return timer->showsPoll(); }));
    auto* scroll = middle->findChild<QScrollArea*>(QStringLiteral("PollTimerScroll"));
    ASSERT_TRUE(scroll);

    const QStringList labels{"Question Type", "Question Number", "No. of Options",
                             "Correct options"};
    for (int width : {1280, 1000}) {
        SCOPED_TRACE(width);
        window->resize(width);
        test::settleEvents();
        const QWidget* view = scroll->viewport();
        std::vector<QRect> items;
        for (const QString& text : labels) {
            SCOPED_TRACE(text.toStdString());
            PollDetailItem* item = timer->detail(text);
            ASSERT_TRUE(item);
            QLabel* label = nullptr;
            // The item holds its caption and its value as labels, so the caption is picked by its
            // text. The measurement then compares the width that the font needs with the width the
            // label really has.
            for (QLabel* l : item->findChildren<QLabel*>())
                if (l->text() == text)
                    label = l;
            ASSERT_TRUE(label);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
                << "the label is cut";
            const QRect shown = rectIn(label, view);
            EXPECT_GE(shown.left(), live::kColumnInset);
            // right() is the last pixel inside a rectangle, so the limit is the width less 1 less
            // the inset. In a view 300 wide with an inset of 10 that is 289, which leaves 10 free
            // columns behind it.
            EXPECT_LE(shown.right(), view->width() - 1 - live::kColumnInset);
            items.push_back(rectIn(item, view));
        }
        // No two details touch: those side by side keep a gap.
        for (std::size_t a = 0; a < items.size(); ++a)
            for (std::size_t b = a + 1; b < items.size(); ++b) {
                EXPECT_FALSE(items[a].intersects(items[b]))
                    << labels[int(a)].toStdString() << " runs into "
                    << labels[int(b)].toStdString();
                // An equal top means that two details share a line. Neighbours that touch differ
                // by 1 here, since right() still belongs to the first, so a difference of 8 leaves
                // seven clear pixels between them.
                if (items[a].top() == items[b].top()) {
                    EXPECT_GE(std::abs(items[b].left() - items[a].right()), 8);
                }
            }

        QPushButton* add = timer->addTimeButton();
        ASSERT_TRUE(add);
        EXPECT_LE(add->fontMetrics().horizontalAdvance(add->text()), add->contentsRect().width());
        const QRect button = rectIn(add, view);
        EXPECT_GE(button.left(), live::kColumnInset) << "it touches the column's edge";
        EXPECT_LE(button.right(), view->width() - 1 - live::kColumnInset)
            << "it touches the column's edge";
        EXPECT_LE(add->width(), 200);
    }
}

// The chat's send and emoji buttons and the round tab buttons under it, whole inside the left
// column at each width, so that a user sees and can press them.
TEST_F(ClassScreenTest, TheChatAndTabButtonsStayWholeInsideTheColumnAtEveryWidth)
{
    // Goes down to a window of 420 pixels. The same widgets are measured after each resize, so the
    // events must settle first or the positions would be those of the width before.
    ASSERT_TRUE(enter());
    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        window->resize(width);
        test::settleEvents();
        const QWidget* column = screen()->leftColumn();
        std::vector<QWidget*> buttons{chat->sendButton(), chat->emojiButton()};
        for (int tab = 0; tab < 4; ++tab)
            buttons.push_back(tabs()->tabButton(tab));
        for (QWidget* button : buttons) {
            const QRect shown = rectIn(button, column);
            EXPECT_TRUE(column->rect().contains(shown))
                << button->accessibleName().toStdString() << " at " << shown.x() << "," << shown.y()
                << " " << shown.width() << "x" << shown.height() << " in a column "
                << column->width() << " wide";
            // The column alone is not enough: a button can lie inside it and still stick out of
            // its own row, and Qt cuts a child at its parent's edge. The last check then asks
            // whether the button can be reached at all.
            QWidget* row = button->parentWidget();
            EXPECT_TRUE(row->rect().contains(button->geometry()))
                << button->accessibleName().toStdString() << " leaves its row";
            EXPECT_TRUE(test::reachable(button));
        }
    }
}

// Whether a one-line label shows its whole text: its width holds the text by its font.
::testing::AssertionResult wholeText(const QLabel* label)
{
    // Works for a single line without wrapping; callers with a wrapping label ask for wordWrap()
    // first. The contents rectangle is used, so margins and frames count against the room for the
    // text.
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed <= label->contentsRect().width())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << label->text().toStdString() << "\" needs " << needed << " pixels in "
           << label->contentsRect().width();
}

// Whether `w` lies wholly inside `region`, and across the window's width (a page that scrolls
// brings it into sight from above or below).
::testing::AssertionResult inside(const QWidget* w, const QWidget* region, const char* what)
{
    // `region` must be an ancestor of `w`. Inside it all four sides count, while against the
    // window only left and right do, because a page that is scrolled may hold the widget above or
    // below the visible part. right() is inclusive, so a value equal to the width is already
    // outside.
    const QRect inRegion = rectIn(w, region);
    const QRect inWindow = rectIn(w, w->window());
    if (!region->rect().contains(inRegion))
        return ::testing::AssertionFailure()
               << what << " at x " << inRegion.x() << "-" << inRegion.right() << " leaves its "
               << region->objectName().toStdString() << " of width " << region->width();
    if (inWindow.left() < 0 || inWindow.right() >= w->window()->width())
        return ::testing::AssertionFailure()
               << what << " at x " << inWindow.x() << "-" << inWindow.right()
               << " leaves the window of width " << w->window()->width();
    return ::testing::AssertionSuccess();
}

// The teacher's left column at each width a user gives the window: "+" beside "Files" inside it
// and in reach (it opens the panel), the topic, the files' empty line and the chat field's hint
// whole; the video page wide enough for its own title and badges, and the lost-connection bar
// above it, never over it.
TEST_F(ClassScreenTest, TheDetailsAndTheVideoFitTheirRegionsAtEveryWidth)
{
    // The record is replaced by one with a longer topic and the file list by an empty one, after
    // the join. This brings up the texts that need the most room: the topic and the line that
    // stands for "no files".
    ASSERT_TRUE(enter(true));
    LecturesDetailResponseModelData record = liveClassRecord();
    record.liveClassRoomDetail.topicName = QStringLiteral("Kinetic theory of gases");
    store->dispatch(previewdata::UpdatePreviewData{record});
    store->dispatch(previewdata::UpdatePreviewDataFiles{{}});
    backend.on("POST", kVideoPath,
               test::CannedReply::json(
                   {{"playback_url", "https://play.example/live/1"}, {"code", "c1"}}, 201));
    // The connected state comes first, since the peer is stopped for good in the second round.
    // Both rounds go through the same widths, so the bar is measured with the video at each of
    // them.
    for (bool lost : {false, true}) {
        if (lost) {
            peer.stop();
            ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
        }
        for (int width : {1280, 600, 420}) {
            SCOPED_TRACE(std::to_string(width) + (lost ? " lost" : ""));
            window->resize(width);
            test::settleEvents();
            const QWidget* column = screen()->leftColumn();
            LiveClassDetail* d = detail();
            QAbstractButton* add = d->uploadControl()->addButton();
            EXPECT_TRUE(inside(add, column, "+"));
            EXPECT_TRUE(inside(d->filesTitle(), column, "Files"));
            EXPECT_TRUE(wholeText(d->topicLabel()));
            EXPECT_TRUE(inside(d->topicLabel(), column, "the topic"));
            QLabel* none = d->files()->emptyText();
            ASSERT_TRUE(none);
            EXPECT_TRUE(none->wordWrap() || wholeText(none));
            EXPECT_TRUE(inside(none, column, "the files' empty line"));
            auto* chat = qobject_cast<LiveChat*>(tabs()->content());
            ASSERT_TRUE(chat);
            QLineEdit* field = chat->input();
            EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()),
                      field->contentsRect().width() - 4)
                << "the hint is cut";
            EXPECT_TRUE(inside(field, column, "the chat field"));
            EXPECT_TRUE(test::reachable(field));
            // The button is really pressed, since an upload button in the right place could still
            // be covered. The panel is closed again and awaited as gone, so that it does not lie
            // over the page at the next width.
            ASSERT_TRUE(test::click(add));
            UploadFilePanel* panel = d->uploadControl()->panel();
            ASSERT_TRUE(panel && panel->isVisible()) << "a click on + opens the panel";
            click(panel->closeButton());
            ASSERT_TRUE(waitUntil([d] { return !d->uploadControl()->panel(); }));

            TPStreamLiveVideoPlayerWidget* video = screen()->videoView();
            // The page is made when the playback address lands and shown, laid out, with the
            // next pass of the events: until then it is hidden at a new widget's 100 pixels.
            ASSERT_TRUE(waitUntil([video] {
                const QWidget* view = video->videoPlayer()->webView();
                return view && view->isVisible() &&
                       view->geometry() == video->videoPlayer()->layout()->contentsRect();
            }));
            const QWidget* page = video->videoPlayer()->webView();
            // A playback page lays its title out for a phone's width and up.
            EXPECT_GE(page->width(), 360);
            EXPECT_TRUE(inside(page, video, "the video page"));
            auto* bar = static_cast<QLabel*>(video->connectionLostBar());
            EXPECT_EQ(bar->isVisible(), lost);
            if (lost) {
                // The two rectangles are taken in the same coordinates, those of the video view,
                // or their overlap would mean nothing. They may touch but not share a pixel.
                EXPECT_FALSE(rectIn(bar, video).intersects(rectIn(page, video)))
                    << "the bar covers the page's title";
                EXPECT_TRUE(wholeText(bar));
                EXPECT_TRUE(inside(bar, video, "the lost-connection bar"));
            }
        }
    }
}

// A lost connection is told wherever the class page is scrolled: a student reading the chat at
// the page's bottom sees it as one at its top does, and only one bar shows at a time.
TEST_F(ClassScreenTest, ALostConnectionStaysInSightWhereverThePageIsScrolled)
{
    // The class screen holds more than one lost-connection bar. What counts is how many of them a
    // user sees at a given scroll position, and that must be exactly one.
    ASSERT_TRUE(enter());
    peer.stop();
    ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
    for (int width : {1280, 600, 420}) {
        for (bool bottom : {true, false}) {
            SCOPED_TRACE(std::to_string(width) + (bottom ? " at the bottom" : " at the top"));
            window->resize(width);
            test::settleEvents();
            QScrollBar* scroll = screen()->scrollArea()->verticalScrollBar();
            // At 600 pixels and below the regions stand one under the other and the page scrolls
            // as a whole. Without a range to scroll, "top" and "bottom" would be the same position
            // and the test would prove nothing.
            if (width <= 600) {
                EXPECT_GT(scroll->maximum(), 0) << "the stacked page scrolls";
            }
            scroll->setValue(bottom ? scroll->maximum() : 0);
            test::settleEvents();
            const QWidget* view = screen()->scrollArea()->viewport();
            // Whole in the part of the page on screen; a bar scrolled away with the video does
            // not count.
            int inSight = 0;
            for (ConnectionLostBar* bar : screen()->findChildren<ConnectionLostBar*>()) {
                if (!bar->isVisible() || !test::liesWithin(bar, view))
                    continue;
                EXPECT_TRUE(test::textNotCut(bar));
                EXPECT_EQ(bar->text(), QStringLiteral("Connection lost, reconnecting..."));
                ++inSight;
            }
            EXPECT_EQ(inSight, 1);
            // With the environment variable set, a picture of each state is saved for looking at.
            // It has no influence on the checks.
            if (!qEnvironmentVariableIsEmpty("ULVO_SHOTS"))
                window->window.grab().save(QStringLiteral("/tmp/live-lost-%1-%2.png")
                                               .arg(width)
                                               .arg(bottom ? "bottom" : "top"));
        }
    }
    // Back again: no bar anywhere.
    ASSERT_TRUE(peer.restart());
    // Past the client's first reconnection delay, as in dropAndComeBack(). The final loop goes
    // over all the bars, so one that stayed visible outside the current view would be found as
    // well.
    time().advance(1500ms);
    ASSERT_TRUE(waitUntil([] { return !liveConnectionLost(); }));
    test::settleEvents();
    for (ConnectionLostBar* bar : screen()->findChildren<ConnectionLostBar*>())
        EXPECT_FALSE(bar->isVisible());
}

// At each width: a sender's name takes the width its column has, the chat field keeps room for
// a sentence while the sidebar's full list is open, and the poll composer's hints read whole.
TEST_F(ClassScreenTest, NamesFieldsAndHintsReadWholeAtEveryWidth)
{
    // The widths go from wide to narrow with one message in the chat. Each round opens and closes
    // the sidebar and the composer again, so it must end in the state in which it began.
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peerJoins("p2", "Ravi"));
    const QString name = QStringLiteral("Ananya Krishnan");
    ASSERT_TRUE(peer.emitToAll(
        QStringLiteral("chat_msg_from_server"),
        Json::array({Json{{"msg", "Good morning"},
                          {"peerDetails", {{"id", "p2"}, {"name", "Ananya Krishnan"}}}}})));
    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    ASSERT_TRUE(waitUntil([chat] { return chat->messageList()->cards().size() == 1; }));
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        window->resize(width);
        test::settleEvents();
        LiveChatCard* card = chat->messageList()->cards().front();
        // The lines are joined with nothing between them and compared with the full name, so an
        // ellipsis or a lost character shows up as a difference, while the name itself may run
        // over more than one line.
        EXPECT_EQ(card->nameLabel()->displayedLines().join(QString()), name)
            << "in a card " << card->width() << " wide";
        EXPECT_TRUE(test::liesWithin(card->nameLabel(), card));

        // The full list of the sidebar opened, as a tap on an avatar of its strip opens it.
        ASSERT_FALSE(sidebar()->isExpanded());
        auto* column = qobject_cast<LivePeersListWidget*>(sidebar()->content());
        ASSERT_TRUE(column);
        ASSERT_TRUE(waitUntil([column] { return column->rowCount() == 2; }));
        tapAt(sidebar(), column->mapTo(sidebar(), column->rowRect(0).center()));
        ASSERT_TRUE(sidebar()->isExpanded());
        ASSERT_TRUE(
            waitUntil([this] { return sidebar()->width() == PeerListWidget::kExpandedWidth; }));
        test::settleEvents();
        QLineEdit* field = chat->input();
        EXPECT_TRUE(test::textFits(field, QStringLiteral("Good morning")))
            << "a field " << field->width() << " wide";
        EXPECT_TRUE(test::liesWithin(field, screen()->leftColumn()));
        EXPECT_TRUE(test::liesWithin(sidebar(), &window->window, Qt::Horizontal));
        // The tap on a name closes the list again, as the toggle test shows. This is done before
        // the composer opens, because its barrier would take the tap.
        const QRect named = teacherList()->nameRect(1);
        ASSERT_TRUE(named.isValid());
        tapAt(sidebar(), teacherList()->mapTo(sidebar(), named.center()));
        ASSERT_TRUE(
            waitUntil([this] { return sidebar()->width() == PeerListWidget::kCollapsedWidth; }));

        click(bar()->pollButton());
        auto* composer = topDialog<QuestionGenerate>();
        ASSERT_TRUE(composer);
        test::settleEvents();
        EXPECT_TRUE(test::textFits(composer->timeField()->lineEdit(),
                                   QStringLiteral("Enter timer in seconds")));
        EXPECT_TRUE(test::liesWithin(composer, &window->window));
        click(composer->closeButton());
        ASSERT_TRUE(
            waitUntil([this] { return routesNamed(QStringLiteral("QuestionGenerate")) == 0; }));
    }
}

// A student's answer card at each width: inside the video and the window, its countdown whole,
// "Submit" whole and in reach, and in the reveal "Correct answer is" and the answers whole.
TEST_F(ClassScreenTest, TheAnswerCardFitsTheVideoWithItsCountdownAndSubmitAtEveryWidth)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data", mcqQuestion("q-1")}}})));
    auto* polls = qobject_cast<PollViewWidget*>(screen()->videoView()->answerCardLayer()->card());
    ASSERT_TRUE(polls);
    ASSERT_TRUE(waitUntil([polls] { return polls->card() != nullptr; }));
    // The clock is moved by nothing at all so that the card gets its first frame and its time
    // begins. Resizing takes no time on this clock, so the question stays open through the three
    // widths.
    time().advance(0ms); // its first frame
    LiveQuestionAnswer* card = polls->card();
    // Called for the open question and for the reveal. "Submit" is measured for the open question
    // alone, since it is no longer shown once the student has answered.
    const auto fits = [this, card](bool reveal) {
        const QWidget* video = screen()->videoView();
        EXPECT_TRUE(inside(card, video, "the card"));
        EXPECT_TRUE(inside(card->timeLabel(), card, "the countdown"));
        EXPECT_TRUE(wholeText(card->timeLabel()));
        // The heading may wrap, so its lines are joined with a space and compared with the title.
        // A line that was shortened would not give the title back.
        EXPECT_EQ(card->heading()->titleLabel()->displayedLines().join(QLatin1Char(' ')),
                  card->heading()->title());
        if (!reveal) {
            QPushButton* submit = card->submitButton();
            EXPECT_TRUE(inside(submit, card, "Submit"));
            EXPECT_LE(submit->fontMetrics().horizontalAdvance(submit->text()),
                      submit->contentsRect().width());
            EXPECT_TRUE(test::reachable(submit));
        }
    };
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        window->resize(width);
        test::settleEvents();
        fits(false);
    }
    test::clickRow(card->optionControl(), QStringLiteral("B"));
    ASSERT_TRUE(test::click(card->submitButton()));
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "answer_sent_to_server"; }));
    // The 30 seconds of the question and one more, the point at which the answer is revealed. The
    // state of the card is asserted before measuring, so that the second round really looks at the
    // reveal.
    time().advance(31s);
    test::settleEvents();
    ASSERT_TRUE(card->state().reveal);
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        window->resize(width);
        test::settleEvents();
        fits(true);
    }
}

// The scroll area the whole page scrolls in, where the class stacks.
QAbstractScrollArea* pageScrollOf(QWidget* widget)
{
    // Starts at the parent and takes the nearest scroll area upwards, so a widget that is one
    // itself does not count. Null means that the widget stands in no scrolling page, as in a
    // layout that does not stack.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area;
    return nullptr;
}

// "Submit" goes away when it is used, and it has the focus at that moment. Qt then passes the
// focus on, and a scroll area follows it, which would carry the page away from the card. The test
// demands that the focus stays in the card and the page stays still.
TEST_F(ClassScreenTest, AfterSubmitTheAnswerCardStaysInViewWithTheFocusOnIt)
{
    using namespace std::chrono_literals;
    ASSERT_TRUE(enter());
    auto* polls = qobject_cast<PollViewWidget*>(screen()->videoView()->answerCardLayer()->card());
    ASSERT_TRUE(polls);
    struct Case {
        int width;
        bool byKeyboard;
    };
    int asked = 0;
    // The four cases share one class, so each needs a question of its own, "q-1" to "q-4". The
    // wait compares the id, because the card of the case before must not be mistaken for the new
    // one.
    for (const Case c : {Case{600, false}, Case{600, true}, Case{420, false}, Case{420, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << (c.byKeyboard ? " keyboard" : " mouse"));
        window->resize(c.width);
        const std::string id = "q-" + std::to_string(++asked);
        ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                                   Json::array({Json{{"data", mcqQuestion(id)}}})));
        ASSERT_TRUE(waitUntil([polls, &id] {
            return polls->card() && polls->card()->question()->questionId.toStdString() == id;
        }));
        time().advance(0ms); // its first frame
        test::settleEvents();
        LiveQuestionAnswer* card = polls->card();
        QAbstractScrollArea* page = pageScrollOf(card);
        ASSERT_TRUE(page) << "the class does not scroll as one page here";
        test::clickRow(card->optionControl(), QStringLiteral("B"));
        QPushButton* submit = card->submitButton();
        ASSERT_TRUE(test::reachable(submit));
        // The scroll position and the card's place are noted just before the answer is given;
        // everything later is compared with them. The number of answers so far is noted too, since
        // the peer's record runs on through the cases.
        const int scrolled = page->verticalScrollBar()->value();
        const QRect before = test::placeIn(card, page->viewport());
        const std::size_t sent = peer.received("answer_sent_to_server").size();
        if (c.byKeyboard) {
            // At most ten steps with Tab, so that a button outside the focus chain ends in a
            // message and not in an endless loop. Space then presses it as a user of the keyboard
            // would.
            for (int i = 0; i < 10 && QApplication::focusWidget() != submit; ++i)
                ASSERT_TRUE(test::pressKey(Qt::Key_Tab));
            ASSERT_EQ(QApplication::focusWidget(), submit) << "Tab does not reach Submit";
            ASSERT_TRUE(test::pressKey(Qt::Key_Space));
        } else {
            ASSERT_TRUE(test::click(submit));
        }
        ASSERT_TRUE(
            waitUntil([&] { return peer.received("answer_sent_to_server").size() == sent + 1; }));
        test::settleEvents();

        // Run after the answer and again after the reveal, since the card changes its content both
        // times. The focus may be on the card or on something in it; on failure the class of the
        // focused widget is named.
        const auto stays = [&] {
            EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
            EXPECT_EQ(test::placeIn(card, page->viewport()), before);
            EXPECT_TRUE(test::liesWithin(card, page->viewport()));
            QWidget* focused = QApplication::focusWidget();
            EXPECT_TRUE(focused && (focused == card || card->isAncestorOf(focused)))
                << (focused ? focused->metaObject()->className() : "nothing") << " has the focus";
        };
        EXPECT_EQ(card->messageText(), QStringLiteral("Answer will display after poll ends."));
        stays();
        time().advance(31s); // the reveal
        test::settleEvents();
        ASSERT_TRUE(card->state().reveal);
        stays();
        // The question goes; the page stays where it was for the next one.
        time().advance(6s);
        ASSERT_TRUE(waitUntil([polls] { return polls->card() == nullptr; }));
        test::settleEvents();
        EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
    }
}

// The back arrow of the narrow layout must do what "Leave" does: ask, and on "Yes" leave properly.
// Afterwards no backward step may lead into the class that was left, as its screen would belong to
// a closed connection.
TEST_F(ClassScreenTest, TheNarrowBackArrowAsksAndLeavesAsLeaveDoesAndNoBackMoveReachesTheClassAgain)
{
    // The width is set before entering, because the arrow belongs to the narrow frame. In a wide
    // window backArrow() would find none.
    window->resize(600);
    ASSERT_TRUE(enterThroughPreview());
    // Rated already: no rating dialog over the home page.
    ASSERT_TRUE(peer.setReply(
        "leave_room",
        Json{{"feedBackStatus",
              {{"success", true}, {"isFeedback", true}, {"feedBackTopicId", "12"}}}}));
    ASSERT_TRUE(backArrow());
    click(backArrow());
    auto* confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm) << "the back arrow asks first";
    EXPECT_EQ(confirm->text(), QStringLiteral("Are you sure you want leave the class?"));
    click(confirm->noButton());
    EXPECT_EQ(topPage(), QStringLiteral("LiveClassDesktopScreen"));
    // After "No" the mark shows that no leave went out. Being still on the class screen would not
    // prove that by itself.
    ASSERT_TRUE(sendMark());
    EXPECT_TRUE(peer.received(QStringLiteral("leave_room")).empty());

    ASSERT_TRUE(backArrow());
    click(backArrow());
    confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    click(confirm->yesButton());
    EXPECT_TRUE(peer.waitForLine([](const Json& l) { return l.value("got", "") == "leave_room"; }));
    ASSERT_TRUE(waitUntil([this] { return topPage() == "HomeScreen"; }));

    // The class left is off the stack: back from Home reaches the page the preview was opened
    // over, never the class screen or its preview.
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 0);
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassPreviewScreen")), 0);
    // The stack is counted after the leave and must shrink by exactly one with the step back. The
    // page reached is again a home page, so its name alone would not show that the arrow did
    // anything.
    const std::size_t routesAfterLeave = window->navigator()->routes().size();
    ASSERT_TRUE(backArrow()) << "the page the preview was opened over lies below";
    click(backArrow());
    ASSERT_TRUE(
        waitUntil([&] { return window->navigator()->routes().size() == routesAfterLeave - 1; }));
    EXPECT_EQ(window->shownScreen(), QStringLiteral("HomeScreen"));
    EXPECT_FALSE(topDialog<LeaveOrEndClassPopup>());

    // The class is joined again as it was the first time: a card's tap opens its preview.
    ASSERT_TRUE(enterThroughPreview());
    // Two joins in all: the first and this one. It shows that leaving had cleared the state that
    // marks a class as joined, and that a new entry goes through the server again.
    EXPECT_EQ(peer.received(QStringLiteral("join_room")).size(), 2u);
    EXPECT_TRUE(liveClassJoined());
}

// Takes one class through a drop and back. While it is down, a message and an answer are tried and
// must stay with the user; once it is back, the same two go out without being entered again.
TEST_F(ClassScreenTest, ALostConnectionSaysSoSendsNothingAndComesBackIntoTheClass)
{
    using namespace std::chrono_literals;
    ASSERT_TRUE(enterThroughPreview());
    QWidget* lost = screen()->videoView()->connectionLostBar();
    EXPECT_FALSE(lost->isVisible());
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data", mcqQuestion("q-1")}}})));
    // The question is on the card before the drop, so that there is something to answer while
    // nothing can be sent. The card has to live through the reconnection with its choice.
    auto* polls = qobject_cast<PollViewWidget*>(screen()->videoView()->answerCardLayer()->card());
    ASSERT_TRUE(polls);
    ASSERT_TRUE(waitUntil([polls] { return polls->card() != nullptr; }));

    peer.stop();
    ASSERT_TRUE(waitUntil([lost] { return lost->isVisible(); }));
    EXPECT_EQ(static_cast<QLabel*>(lost)->text(),
              QStringLiteral("Connection lost, reconnecting..."));
    const QWidget* page = screen()->videoView()->videoPlayer();
    EXPECT_LE(rectIn(lost, screen()->videoView()).bottom(),
              rectIn(page, screen()->videoView()).top())
        << "above the video, not over its top";

    // A chat message is not listed as sent; the field keeps it.
    auto* chat = qobject_cast<LiveChat*>(tabs()->content());
    ASSERT_TRUE(chat);
    QTest::mouseClick(chat->input(), Qt::LeftButton);
    typeIntoFocus(QStringLiteral("anyone there?"));
    pressIntoFocus(Qt::Key_Return);
    EXPECT_TRUE(toasts().contains(QStringLiteral("Not connected: not sent")));
    // The store must stay empty, because a message listed there would look sent to the student
    // though nobody else received it. The field keeping its text is the other half.
    EXPECT_TRUE(store->state().chatWidgetAppState.chatMessages.empty());
    EXPECT_EQ(chat->input()->text(), QStringLiteral("anyone there?"));
    // Nor is an answer: the card keeps its choice for another try.
    LiveQuestionAnswer* card = polls->card();
    test::clickRow(card->optionControl(), QStringLiteral("B"));
    QTest::mouseClick(card->submitButton(), Qt::LeftButton);
    test::settleEvents(2);
    EXPECT_FALSE(card->state().submitted);

    // The server comes back on its port: the client reconnects within its first back-off and
    // joins the preview and the class again.
    ASSERT_TRUE(peer.restart());
    time().advance(1500ms);
    ASSERT_TRUE(waitUntil([lost] { return !lost->isVisible(); }));
    // Awaited on its own, since the bar disappearing and the join reaching the peer are seen
    // through different channels. The names that follow are those since the restart, the preview
    // before the class.
    ASSERT_TRUE(waitUntil([this] { return !peer.received(QStringLiteral("join_room")).empty(); }));
    EXPECT_EQ(peer.receivedEventNames(),
              (std::vector<std::string>{"join_room_preview", "join_room"}));
    EXPECT_EQ(peer.received(QStringLiteral("join_room"))[0][0]["roomId"], "room-1");
    ASSERT_TRUE(
        waitUntil([this] { return store->state().peersWidgetAppState.allPeers.containsId("7"); }));
    EXPECT_EQ(topPage(), QStringLiteral("LiveClassDesktopScreen"));

    // Nothing is typed here: Return sends the text that the field kept, and "Submit" the option
    // still chosen. The message compared at the end is therefore the one from the time of the
    // drop, received once.
    QTest::mouseClick(chat->input(), Qt::LeftButton);
    pressIntoFocus(Qt::Key_Return);
    QTest::mouseClick(card->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(card->state().submitted);
    ASSERT_TRUE(peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "answer_sent_to_server"; }));
    EXPECT_EQ(peer.received(QStringLiteral("chat_msg_to_server")),
              std::vector<Json>{Json::array({Json{{"msg", "anyone there?"}}})});
    ASSERT_FALSE(store->state().chatWidgetAppState.chatMessages.empty());
    EXPECT_EQ(store->state().chatWidgetAppState.chatMessages.front()->msg,
              QStringLiteral("anyone there?"));
}

// Class after class from the home page: each leave's home stands in for the one the class was
// opened from, so the stack (and the memory it holds) stays the same.
TEST_F(ClassScreenTest, ClassesJoinedAndLeftFromHomeLeaveOneHomeOnTheStack)
{
    // Rated already: no rating dialog over the home page.
    ASSERT_TRUE(peer.setReply(
        "leave_room",
        Json{{"feedBackStatus",
              {{"success", true}, {"isFeedback", true}, {"feedBackTopicId", "12"}}}}));
    // The number of routes is taken after the first class, since the first leave brings the stack
    // into the form it then keeps. The second and third rounds must end with the same number.
    std::size_t routesAfterFirst = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(enterThroughPreview());
        click(bar()->leaveOrEndButton());
        auto* confirm = topDialog<LeaveOrEndClassPopup>();
        ASSERT_TRUE(confirm);
        click(confirm->yesButton());
        ASSERT_TRUE(waitUntil([this] { return topPage() == "HomeScreen"; }));
        // The old connection is seen to close before the next round, so that the next class does
        // not start beside it.
        ASSERT_TRUE(peer.waitForLine([](const Json& l) { return l.contains("disconnect"); }));
        test::settleEvents();
        if (i == 0)
            routesAfterFirst = window->navigator()->routes().size();
        EXPECT_EQ(window->navigator()->routes().size(), routesAfterFirst);
        EXPECT_EQ(routesNamed(QStringLiteral("LiveClassPreviewScreen")), 0);
    }
}

// The class ended while the connection was down: the join once it is back is refused, and the
// class is left as its end leaves it, instead of staying on a dead class screen.
TEST_F(ClassScreenTest, AClassThatEndedWhileTheConnectionWasDownIsLeftAsItsEndLeavesIt)
{
    // The reply refuses the join and carries a reason. That reason is what the user must see as
    // the toast, so the same text is given to the check below.
    ASSERT_TRUE(dropAndComeBack(Json{{"success", false}, {"errMsg", "This class has ended"}}));
    expectLeftAsAtItsEnd(QStringLiteral("This class has ended"));
    // The helper's ASSERT does not end this test. Without this check the wait for the rating would
    // run its full time after a failure that is already reported.
    if (HasFatalFailure())
        return;
    // The leave's acknowledgement offers the rating, as after the end of a class.
    EXPECT_TRUE(
        waitUntil([this] { return window->navigator()->findChild<RatingFeedbackPopup*>(); }));
}

// The server takes the connection back but never answers the join: after the connection's
// time-out the class is left as a refused join leaves it, with a word of its own.
TEST_F(ClassScreenTest, AJoinNeverAnsweredOnceTheConnectionIsBackLeavesTheClassAfterItsTimeOut)
{
    // A null reply: the connection stands again, but the join stays open. Until the time-out the
    // class must remain on show with its bar, so the bar follows the join and not just the
    // connection.
    ASSERT_TRUE(dropAndComeBack(nullptr));
    test::settleEvents();
    EXPECT_EQ(topPage(), QStringLiteral("LiveClassDesktopScreen"));
    EXPECT_TRUE(screen()->videoView()->connectionLostBar()->isVisible()) << "the wait shows";

    // The full time-out from the moment the join went out, as the clock has not moved since. The
    // message is the client's own here, because the server sent none.
    time().advance(BuildSettings::current().socketConnectTimeout);
    expectLeftAsAtItsEnd(QStringLiteral("Could not join the class, please try again"));
}

// A class left during a drop must also end the attempts to get back to it. Otherwise the client
// would join the old class again behind the home page once the server returned.
TEST_F(ClassScreenTest, LeavingWhileTheConnectionIsLostGoesHomeAndStopsReconnecting)
{
    using namespace std::chrono_literals;
    ASSERT_TRUE(enterThroughPreview());
    peer.stop();
    QWidget* lost = screen()->videoView()->connectionLostBar();
    ASSERT_TRUE(waitUntil([lost] { return lost->isVisible(); }));
    click(bar()->leaveOrEndButton());
    auto* confirm = topDialog<LeaveOrEndClassPopup>();
    ASSERT_TRUE(confirm);
    click(confirm->yesButton());
    ASSERT_TRUE(waitUntil([this] { return topPage() == "HomeScreen"; }));

    // The server is back, and ten seconds go by, well past the 1.5 seconds after which other tests
    // see the first attempt. An attempt still planned would have its chance here.
    ASSERT_TRUE(peer.restart());
    time().advance(10s);
    // Another room's connection is the marker: a reconnection of the old one would come first.
    ASSERT_TRUE(connectTo(QStringLiteral("room-2")));
    // Counted over the peer's lines since the restart. One connection is the new room's; a second
    // would be that of the class that was left.
    int connections = 0;
    for (const Json& l : peer.lines())
        connections += l.contains("connection") ? 1 : 0;
    EXPECT_EQ(connections, 1);
}

// A page requested or loaded twice would look right and still cost the user a restart of the
// video. The test therefore counts the address requests, the web views, the loads and the joins of
// a single entry.
TEST_F(ClassScreenTest, OneJoinAsksForThePlaybackAddressOnceAndLoadsThePageOnce)
{
    // Created before the class is entered, so that the answer to the very first request is among
    // those it observes.
    test::RepliesRead read;
    ASSERT_TRUE(enterThroughPreview());
    auto& web = webLayer.as<test::FakeWebViewPlatform>();
    // The address's answer, read, is the marker: the page is loaded from it, and a second
    // request or load would follow from it.
    ASSERT_TRUE(read.waitFor(kVideoPath, 1));
    ASSERT_TRUE(waitUntil([&] { return web.last() && !web.last()->loads.empty(); }));
    test::settleEvents();
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_EQ(web.created(), 1);
    EXPECT_EQ(web.last()->loads.size(), 1u);
    EXPECT_EQ(peer.received(QStringLiteral("join_room")).size(), 1u);
}

// The server tells a joining user the stream's status a moment after the page has loaded: that
// is the status the page was loaded under. A later change loads it again.
TEST_F(ClassScreenTest, TheStatusThatAnswersTheJoinDoesNotLoadThePageAgain)
{
    // Sends a stream status to the client as the server does. The lambda returns the peer's
    // result, so each use can be asserted.
    const auto report = [this](const char* status) {
        return peer.emitToAll(QStringLiteral("tpstream_streaming_status_from_server"),
                              Json::array({Json{{"msg", status}}}));
    };
    ASSERT_TRUE(enterThroughPreview());
    auto& web = webLayer.as<test::FakeWebViewPlatform>();
    ASSERT_TRUE(waitUntil([&] { return web.last() && !web.last()->loads.empty(); }));
    ASSERT_TRUE(report("Streaming"));
    // The store holding the status shows that the event was handled, so the unchanged number of
    // loads after it is a result and not just an early look.
    ASSERT_TRUE(waitUntil(
        [&] { return store->state().tpStreamAppState.streamStatusChangeTo == "Streaming"; }));
    test::settleEvents();
    EXPECT_EQ(web.created(), 1);
    EXPECT_EQ(web.last()->loads.size(), 1u) << "loaded again for the status of its own load";

    ASSERT_TRUE(report("Stopped"));
    // The change from "Streaming" to "Stopped" makes it two loads. They happen in the same web
    // view, so the number of views created stays at one.
    EXPECT_TRUE(waitUntil([&] { return web.last()->loads.size() == 2u; }));
    EXPECT_EQ(web.created(), 1);
}

// Assistive technology finds each row's three dots by the participant's name; pressing it
// opens the menu, whose "Kick from class" asks to remove that student.
TEST_F(ClassScreenTest, TheRowsMenuButtonsAndTheKickEntryAreInTheAccessibilityTree)
{
    // The three dots are painted by the list and are no widgets, so Qt does not describe them by
    // itself. The test goes through the accessibility interfaces alone, up to the dialog, as a
    // screen reader would.
    ASSERT_TRUE(enter(true));
    ASSERT_TRUE(peerJoins("p2", "Ravi"));
    ASSERT_TRUE(expandSidebar());
    LivePeersFullListTeacherWidget* list = teacherList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return rowOf(list, QStringLiteral("Ravi")) >= 0; }));
    // The child of the interface that bears the name, or none.
    const auto childNamed = [](QAccessibleInterface* parent, const QString& name) {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (QAccessibleInterface* c = parent->child(i); c && c->text(QAccessible::Name) == name)
                return c;
        return static_cast<QAccessibleInterface*>(nullptr);
    };
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(childNamed(tree, QStringLiteral("Search")));
    QAccessibleInterface* dots = childNamed(tree, QStringLiteral("More for Ravi"));
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->role(), QAccessible::Button);
    // Parent and index have to agree with the tree in which the button was found, since assistive
    // tools walk it in both directions. With Ravi in the last row his button is the last child.
    EXPECT_EQ(dots->parent(), tree);
    EXPECT_EQ(tree->indexOfChild(dots), tree->childCount() - 1);
    EXPECT_TRUE(dots->rect().intersects(QRect(list->mapToGlobal(QPoint(0, 0)), list->size())));
    ASSERT_TRUE(dots->actionInterface());
    // The press goes through the action interface and must open the same menu as a click on the
    // dots. The kick widget is looked up afterwards, as with a click.
    dots->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    KickPeerWidget* kick = list->kickWidget(rowOf(list, QStringLiteral("Ravi")));
    ASSERT_TRUE(kick && kick->menu());
    ASSERT_TRUE(waitUntil([kick] { return kick->menu()->isVisible(); }));
    QAccessibleInterface* entry =
        childNamed(QAccessible::queryAccessibleInterface(kick->menu()), "Kick from class");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->role(), QAccessible::MenuItem);
    ASSERT_TRUE(entry->actionInterface());
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    test::settleEvents(2);
    EXPECT_EQ(routesNamed(QStringLiteral("KickPeerPopup")), 1);
    auto* popup = topDialog<KickPeerPopup>();
    ASSERT_TRUE(popup);
    click(popup->noButton());
    EXPECT_EQ(routesNamed(QStringLiteral("KickPeerPopup")), 0);

    // A participant who leaves takes the button out of the tree.
    const int before = tree->childCount();
    ASSERT_TRUE(
        peer.emitToAll(QStringLiteral("peer_leave"),
                       Json::array({Json{{"peerLeaved", screenPeerObject("p2", "Ravi")}}})));
    ASSERT_TRUE(waitUntil([&] { return rowOf(list, QStringLiteral("Ravi")) < 0; }));
    test::settleEvents();
    EXPECT_EQ(tree->childCount(), before - 1);
    EXPECT_FALSE(childNamed(tree, QStringLiteral("More for Ravi")));
}

} // namespace
} // namespace ulvo
