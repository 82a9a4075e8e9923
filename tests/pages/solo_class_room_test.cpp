/*
 * Opens the solo class room page in a window over a local backend with canned JSON answers, and
 * checks what the page shows, which requests go out and what the store's slice holds. The fixture
 * puts a fake clipboard and a fake web view in place, builds the window, and offers openLoaded,
 * which sets the answers, pushes the page and waits until the slice is filled. From there the
 * tests change or hold back answers, tap widgets and wait for an effect before they compare. Where
 * a test expects that something does not happen, it first waits for another request or reply that
 * shows the moment has passed.
 */
#include "app/main_scaffold.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/livestream/widget/copyable_text.h"
#include "pages/common/livestream/widget/preview_video.h"
#include "pages/common/recordingplayer/tpStream_recorded_player.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "pages/home/home_screen.h"
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"
#include "pages/teacher/soloclassrecording/widgets/leave_solo_class.h"
#include "pages/teacher/soloclassrecording/widgets/soloclassdescription/soloclass_description.h"
#include "pages/teacher/soloclassrecording/widgets/sololiverecording/soloclass_live_recording.h"
#include "support/console_capture.h"
#include "support/fake_clipboard.h"
#include "support/fake_web_view.h"
#include "support/layout_checks.h"
#include "support/qt_printers.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/user_actions.h"
#include "support/wait.h"
#include "widget/button/progress_button.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/confirm_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::settleEvents;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// Both are prefixes with the id joined straight on, so the closing slash matters. kRoom takes the
// room's id and kStop the recording's tpStreamId, as in kStop + "tp-1".
const std::string kRoom = "/solo-lecture/get-details-data-for-class/";
const std::string kStop = "/solo-lecture/stop-soloclass-recording/";

// With "tp-1" this gives /api/v1/ulvo/assets/tp-1/access_tokens/. The "ulvo" part is the
// videoOrgCode the fixture sets, so the two change together.
std::string roomPlaybackPath(const std::string& assetId)
{
    return "/api/v1/ulvo/assets/" + assetId + "/access_tokens/";
}

// The lists in the tests fill this by position: id, address, key. The pointers own nothing and are
// meant for literals or constants; an empty address means the credentials are still to come.
struct Recording {
    const char* tpStreamId;
    const char* rtmpUrl;
    const char* streamKey;
};

// Builds the answer to the room request. The id inside stays 17 whichever room is opened, so tests
// tell rooms apart by their recordings. The topic's odd capitals and the tags in the description
// are deliberate input: the first test expects "Kinematics " with its trailing space, and the tags
// shown as typed.
Json room(std::vector<Recording> recordings, const char* agenda = "Vectors\r\nGraphs",
          Json files = Json::array())
{
    // An explicit array, because a default Json is null: a room without recordings must answer
    // with [] and not with null.
    Json list = Json::array();
    for (const Recording& r : recordings)
        list.push_back({{"tpStreamId", r.tpStreamId},
                        {"soloClassRoomId", 17},
                        {"rtmp_url", r.rtmpUrl},
                        {"stream_key", r.streamKey}});
    // The JSON library reads a braced list as an object when each element is a pair that starts
    // with a string. Dropping one level of braces here can silently turn an object into an array.
    return Json{{"status", true},
                {"data",
                 {{"soloClassroomDetails",
                   {{"id", 17},
                    {"topic", "kINEMATICS "},
                    {"description", "Motion <b>in</b> 1D"},
                    {"agenda", agenda}}},
                  {"soloClassRoomFile", std::move(files)},
                  {"soloClassRoomRecordings", std::move(list)}}}};
}

Json roomPlayback(const std::string& url)
{
    return Json{{"playback_url", url}, {"code", "c1"}};
}

// The key is a distinctive text, so a search of the console output for it matches only if the key
// itself was printed.
const char* const kRtmp = "rtmp://live.example/app";
const char* const kKey = "sk-9f2e-secret";

// A teacher's window over a local backend, the fake web view and a clipboard of its own.
class SoloRoom : public ::testing::Test {
protected:
    SoloRoom()
    {
        // Works on a copy of the current settings, so whatever a test does not set keeps its
        // value. The 64 letters come back in the Authorization header that the first test expects
        // on the playback request.
        BuildSettings settings = BuildSettings::current();
        settings.videoOrgCode = QStringLiteral("ulvo");
        settings.videoAccessToken = QString(64, QLatin1Char('v'));
        // setCurrent hands back the settings it replaces, kept for the destructor. This comes
        // before the window is made, so the window is built with the test's settings in force.
        m_previous = BuildSettings::setCurrent(settings);
        win = std::make_unique<test::SignedInWindow>(1200, test::signedInUser(1));
        // Gives the room a page it was opened from. The test that ends a class looks for this
        // label beneath the new home.
        win->push(new QLabel(QStringLiteral("topics page")));
    }
    ~SoloRoom() override
    {
        // The order counts: the window goes first and its leftover events run while the test's
        // settings and both fake layers are still there; the former settings come back last.
        win.reset();
        settleEvents();
        BuildSettings::setCurrent(m_previous);
    }

    // Only pushes the page and waits for nothing. The navigator holds the page, so the returned
    // pointer is good only while its route is on the stack.
    Soloclassroomscreen* openRoom(const QString& id)
    {
        return win->push(new Soloclassroomscreen(id));
    }
    // The room with the given answer and a playback address for its first recording.
    Soloclassroomscreen* openLoaded(const std::string& id, const Json& answer,
                                    const std::string& url = "https://play.example/1")
    {
        // The answers are set before the page is pushed, because the page sends its room request
        // on opening without being asked.
        win->backend.on("GET", kRoom + id, CannedReply::json(answer));
        // A room without recordings has no element 0 to take an id from. Otherwise only the first
        // recording gets a playback answer, as it is the one the page plays.
        if (!answer["data"]["soloClassRoomRecordings"].empty())
            win->backend.on(
                "POST",
                roomPlaybackPath(answer["data"]["soloClassRoomRecordings"][0]["tpStreamId"]),
                CannedReply::json(roomPlayback(url)));
        Soloclassroomscreen* page = openRoom(QString::fromStdString(id));
        const bool recorded = !answer["data"]["soloClassRoomRecordings"].empty();
        // The topic comes with the room's answer, the playback address with a second request that
        // follows it, so a recorded room has to wait for both. EXPECT is used since a failing
        // ASSERT returns no value and cannot stand in a function that returns a pointer.
        EXPECT_TRUE(waitUntil([&] {
            return !slice().soloData->soloClassroomDetails.topic.isEmpty() &&
                   (!recorded || !slice().videoResponse->playbackUrl.isEmpty());
        }));
        settleEvents();
        return page;
    }

    // Looks into the store at the moment of the call. The conditions given to waitUntil therefore
    // call it on every poll and do not keep an earlier result.
    const SoloClassDetailDataAppState& slice() const
    {
        return win->w.store->state().soloClassDetailDataAppState;
    }
    // Compares the whole path, so a longer path with the same beginning does not count. The result
    // holds copies, which requests arriving later leave alone.
    std::vector<test::RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win->backend.requests())
            if (r.rawPath == path)
                out.push_back(r);
        return out;
    }
    std::size_t playbackRequests() const
    {
        std::size_t n = 0;
        for (const auto& r : win->backend.requests())
            n += r.rawPath.rfind("/api/v1/", 0) == 0;
        return n;
    }
    Navigator* nav() const { return win->w.navigator(); }
    // Null when the top route is no MainScaffold, such as the end question, or when its page is of
    // another type. Comparing the result with a page thus also shows that no popup lies over it.
    template <typename Page> Page* pageOnTop() const
    {
        auto* frame = qobject_cast<MainScaffold*>(nav()->topContent());
        return frame ? qobject_cast<Page*>(frame->page()) : nullptr;
    }
    test::FakeWebViewPlatform& webViews() { return m_webViews.as<test::FakeWebViewPlatform>(); }
    void clearToasts()
    {
        // Toasts live on the manual clock and stay until it is moved. One left over would satisfy
        // the next wait for a toast at once, before the new answer is in.
        win->clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        settleEvents();
    }
    // Static, so that lambdas without a captured fixture can call it. It runs the events the click
    // queued, but an answer from the backend still needs waitUntil.
    static void tap(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settleEvents();
    }
    static QString waitingTextOf(Soloclassroomscreen* page)
    {
        const PreviewVideo* waiting = page->liveRecording()->player()->placeholder();
        // A player without a placeholder gives an empty text, so a comparison with "Waiting..."
        // fails cleanly where a null pointer would crash.
        return waiting ? waiting->text() : QString();
    }

    // The end question over the page, after a tap on "End".
    LeaveSoloClassPopup* askToEnd(Soloclassroomscreen* page)
    {
        tap(page->endButton());
        auto* popup = qobject_cast<LeaveSoloClassPopup*>(nav()->topContent());
        if (popup) {
            // The id outlives the popup, so a test can ask whether the route is gone without
            // touching a popup that may be deleted. If no popup came up, the old id stays and the
            // null result tells the caller to stop.
            endRoute = nav()->routes().back().id;
            EXPECT_EQ(popup->soloClassRoomId(), page->soloClassRoomId());
        }
        return popup;
    }

    test::ScopedLayer<Clipboard> clipboard{std::make_unique<test::FakeClipboard>()};
    std::unique_ptr<test::SignedInWindow> win;
    Navigator::RouteId endRoute = 0;

private:
    // Declared after win, so by member order alone this layer would go before the window does. The
    // win.reset() in the destructor body prevents that.
    test::ScopedLayer<WebViewPlatform> m_webViews{std::make_unique<test::FakeWebViewPlatform>()};
    BuildSettings m_previous;
};

TEST_F(SoloRoom, TheRoomShowsItsDetailsAndPlaysItsStream)
{
    // The array is spelt out, leaving the inner braces to form one file object with an id and a
    // key.
    Json files = Json::array({{{"id", 4}, {"key", "solo/17/notes.pdf"}}});
    const auto* page =
        openLoaded("17", room({{"tp-1", kRtmp, kKey}, {"tp-2", "", ""}}, "a\r\nb", files));
    const SoloclassDescription* panel = page->description();
    EXPECT_EQ(panel->heading()->title(), QStringLiteral("Solo Recording"));
    EXPECT_EQ(panel->topicLabel()->text(), QStringLiteral("Kinematics "));
    EXPECT_EQ(panel->descriptionLabel()->text(), QStringLiteral("Motion <b>in</b> 1D"));
    // text() returns the same string for rich text too, so only the format shows that the tags
    // appear as typed.
    EXPECT_EQ(panel->descriptionLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel->agenda()->shownLines(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_NE(panel->files(), nullptr);
    EXPECT_EQ(panel->files()->docType(), QStringLiteral("solo"));
    EXPECT_EQ(panel->files()->layoutName(), QStringLiteral("vertical"));
    EXPECT_TRUE(panel->files()->download());
    EXPECT_FALSE(panel->files()->panelViewer());
    EXPECT_FALSE(panel->noFilesText()->isVisibleTo(panel));

    const auto detail = requestsTo(kRoom + "17");
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_EQ(detail[0].header("Authorization"), "Token tok-7");
    const auto play = requestsTo(roomPlaybackPath("tp-1"));
    ASSERT_EQ(play.size(), 1u);
    // The two requests carry different tokens: the room request the signed-in user's, the playback
    // request the video token from the settings.
    EXPECT_EQ(play[0].header("Authorization"), "Token " + std::string(64, 'v'));
    EXPECT_EQ(play[0].json["annotations"][0]["text"], "asha@example.com");
    EXPECT_EQ(play[0].json["annotations"][1]["text"], "9876543210");
    EXPECT_EQ(slice().accestId, QStringLiteral("tp-1"));
    // One view with one load, although the room has two recordings: the second starts nothing.
    ASSERT_EQ(webViews().created(), 1);
    EXPECT_EQ(webViews().last()->loads,
              std::vector<QUrl>{QUrl(QStringLiteral("https://play.example/1"))});
    EXPECT_TRUE(win->toasts().isEmpty());
}

TEST_F(SoloRoom, TheCredentialsFollowTheFirstRecording)
{
    // rows and due are not opposites: without a recording both are false. In the last case the
    // second recording has an address and the first has none, and the refresh is still due, so the
    // first alone decides.
    struct Case {
        const char* name;
        std::vector<Recording> recordings;
        bool rows;
        bool due;
    };
    const Case cases[] = {
        {"no recording", {}, false, false},
        {"an address", {{"tp-1", kRtmp, ""}}, true, false},
        {"no address yet", {{"tp-1", "", kKey}, {"tp-2", kRtmp, kKey}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* page = openLoaded("17", room(c.recordings));
        const SoloclassDescription* panel = page->description();
        EXPECT_EQ(panel->credentialsTitle()->text(), QStringLiteral("TPStream Credentials"));
        EXPECT_EQ(panel->credentialRows()->isVisibleTo(panel), c.rows);
        EXPECT_EQ(panel->refreshButton()->isVisibleTo(panel), c.due);
        EXPECT_EQ(panel->waitingText()->isVisibleTo(panel), c.due);
        EXPECT_EQ(panel->waitingText()->text(),
                  QStringLiteral("As it takes 1-2 mins to get credentials, you can refresh it"));
        if (c.rows) {
            EXPECT_EQ(panel->rtmpText()->text(), QString::fromLatin1(kRtmp));
            EXPECT_EQ(panel->rtmpText()->maxLines(), 1);
            // The key row stands with an empty key too.
            EXPECT_TRUE(panel->streamKeyText()->isVisibleTo(panel));
            EXPECT_TRUE(panel->streamKeyText()->text().isEmpty());
        }
        // Takes the page off again so that the next case opens its room over the topics page and
        // not over the previous room.
        nav()->popPage();
        settleEvents();
    }
}

TEST_F(SoloRoom, ARoomWithoutRecordingsAsksForNoPlaybackAndWaits)
{
    const auto* page = openLoaded("17", room({}, ""));
    EXPECT_EQ(playbackRequests(), 0u);
    EXPECT_EQ(waitingTextOf(const_cast<Soloclassroomscreen*>(page)), QStringLiteral("Waiting..."));
    EXPECT_EQ(webViews().created(), 0);
    EXPECT_TRUE(page->description()->agenda()->showsNoData());
    EXPECT_TRUE(page->description()->noFilesText()->isVisibleTo(page->description()));
    EXPECT_EQ(page->description()->noFilesText()->text(), QStringLiteral("No Files"));
    EXPECT_EQ(page->description()->files(), nullptr);
}

TEST_F(SoloRoom, ARefreshBringsTheAddressAndANewPlaybackAddressKeepsThePageLoaded)
{
    test::ConsoleCapture console;
    auto* page = openLoaded("17", room({{"tp-1", "", ""}}));
    SoloclassDescription* panel = page->description();
    ASSERT_TRUE(panel->refreshButton()->isVisibleTo(panel));

    // Both answers are replaced before the tap, because one refresh fetches the room and then asks
    // for a playback address again.
    win->backend.on("GET", kRoom + "17", CannedReply::json(room({{"tp-1", kRtmp, kKey}})));
    win->backend.on("POST", roomPlaybackPath("tp-1"),
                    CannedReply::json(roomPlayback("https://play.example/2")));
    tap(panel->refreshButton());
    ASSERT_TRUE(waitUntil([&] { return panel->credentialRows()->isVisibleTo(panel); }));
    // The rows appear with the room's answer, while the new playback address arrives later.
    // Without this second wait the checks on the view below could run too early to mean anything.
    ASSERT_TRUE(waitUntil([&] {
        return slice().videoResponse->playbackUrl == QStringLiteral("https://play.example/2");
    }));
    settleEvents();
    EXPECT_FALSE(panel->refreshButton()->isVisibleTo(panel));
    EXPECT_FALSE(panel->waitingText()->isVisibleTo(panel));
    EXPECT_EQ(panel->streamKeyText()->text(), QString::fromLatin1(kKey));
    EXPECT_EQ(requestsTo(kRoom + "17").size(), 2u);
    // The view keeps the page it loaded first.
    EXPECT_EQ(webViews().created(), 1);
    EXPECT_EQ(webViews().last()->loads,
              std::vector<QUrl>{QUrl(QStringLiteral("https://play.example/1"))});

    // A tap copies exactly that value and says so.
    auto& board = clipboard.as<test::FakeClipboard>();
    EXPECT_EQ(panel->rtmpText()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(panel->rtmpText()->toolTip().contains(QString::fromLatin1(kRtmp)));
    tap(panel->rtmpText());
    EXPECT_EQ(board.content, QString::fromLatin1(kRtmp));
    EXPECT_EQ(win->toastsWithKind(),
              QStringList{QStringLiteral("success: Text copied to clipboard!")});
    tap(panel->streamKeyText());
    EXPECT_EQ(board.content, QString::fromLatin1(kKey));
    // One write for each of the two taps, so a tap does not write twice.
    EXPECT_EQ(board.writes, 2);
    // The capture has run since before the page opened, so this covers loading, refreshing and
    // copying.
    EXPECT_FALSE(console.contains(QString::fromLatin1(kKey)));

    // A resize relays out only.
    win->w.resize(900);
    // Two requests are the opening and the one refresh; the resize must add none.
    EXPECT_EQ(requestsTo(kRoom + "17").size(), 2u);
}

TEST_F(SoloRoom, TheAgendaShowsItsFirstFourCrLfLines)
{
    struct Case {
        const char* agenda;
        QStringList rows;
    };
    // Only \r\n separates rows. Five such lines give the first four, while three lines parted by a
    // bare \n stay together as a single row.
    const Case cases[] = {
        {"one\r\ntwo\r\nthree\r\nfour\r\nfive",
         {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
          QStringLiteral("four")}},
        {"one\ntwo\nthree", {QStringLiteral("one\ntwo\nthree")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agenda);
        const auto* page = openLoaded("17", room({}, c.agenda));
        EXPECT_EQ(page->description()->agenda()->shownLines(), c.rows);
        nav()->popPage();
        settleEvents();
    }
}

TEST_F(SoloRoom, ThePlayerIsTheWindowLessOneHundredFiftyUpToSixHundred)
{
    // Opened without waiting for an answer, as the player's height depends on the window alone.
    auto* page = openRoom(QStringLiteral("17"));
    // Pairs of window and player height: 700 - 150 = 550; 900 - 150 = 750, held at 600; 100 - 150
    // is negative and becomes 0.
    const std::pair<int, int> heights[] = {{700, 550}, {900, 600}, {100, 0}};
    for (const auto& [window, player] : heights) {
        win->w.window.resize(1200, window);
        settleEvents();
        EXPECT_EQ(page->liveRecording()->height(), player) << window;
    }
    EXPECT_EQ(requestsTo(kRoom + "17").size(), 1u);
}

// The stream's address and key are what the teacher copies into the encoder: whole in the
// details column and the window at every width, with "End" and the player in reach.
TEST_F(SoloRoom, TheCredentialsReadWholeAtEveryWidth)
{
    const char* const rtmp = "rtmp://127.0.0.1/live";
    const char* const key = "sk-solo-207";
    auto* page = openLoaded("207", room({{"tp-1", rtmp, key}}));
    // 1280 puts the player beside the details; 600 is the widest window that stacks them, and 420
    // is well below it.
    for (const int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        win->w.resize(width);
        settleEvents();
        const QWidget* column = page->description();
        const std::pair<CopyableText*, const char*> values[] = {
            {page->description()->rtmpText(), rtmp}, {page->description()->streamKeyText(), key}};
        for (const auto& [label, value] : values) {
            ASSERT_TRUE(test::reachable(label));
            EXPECT_TRUE(test::liesWithin(label, column));
            EXPECT_TRUE(test::liesWithin(label, page->window()));
            EXPECT_TRUE(test::textNotCut(label));
            // A single displayed line equal to the full value rules out both wrapping and
            // shortening.
            EXPECT_EQ(label->displayedLines(), QStringList{QString::fromLatin1(value)});
        }
        EXPECT_TRUE(test::liesWithin(page->description()->credentialsTitle(), column));
        EXPECT_TRUE(test::textNotCut(page->description()->credentialsTitle()));
        EXPECT_TRUE(test::reachable(page->endButton()));
        EXPECT_TRUE(test::liesWithin(page->endButton(), page->window()));
        // The player across its column: beside the details in a wide window, under them else.
        const QRect player = test::placeIn(page->liveRecording(), page);
        EXPECT_GE(player.left(), 0);
        // QRect::right() is left + width - 1, so the last column inside the page is width() - 1.
        EXPECT_LE(player.right(), page->width() - 1);
        if (width > 600)
            EXPECT_GT(player.left(), test::placeIn(column, page).right());
        else
            EXPECT_GT(player.top(), test::placeIn(column, page).bottom());
    }
}

TEST_F(SoloRoom, DetailFailuresToastAndKeepWhatTheRoomShowed)
{
    auto* page = openLoaded("17", room({{"tp-1", kRtmp, kKey}}));
    SoloclassDescription* panel = page->description();
    clearToasts();
    struct Case {
        const char* name;
        CannedReply reply;
        QString toast;
    };
    // The 201 carries a well-formed room without recordings, yet the old address must stay: the
    // status alone makes the page drop the body. It is also the one case that warns, where the
    // others report an error.
    const Case cases[] = {
        {"a 201", CannedReply::json(room({}), 201),
         QStringLiteral("warning: Some issue, please try again")},
        {"an error status", CannedReply::json({{"error", "x"}}, 500),
         QStringLiteral("error: Some issue, please try again")},
        {"no object under data", CannedReply::json({{"status", true}, {"data", "x"}}),
         QStringLiteral("error: Some issue, please try again")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win->backend.on("GET", kRoom + "17", c.reply);
        // Called directly, since the refresh button is hidden while the first recording has an
        // address.
        panel->refresh();
        ASSERT_TRUE(waitUntil([this] { return !win->toasts().isEmpty(); }));
        EXPECT_EQ(win->toastsWithKind(), QStringList{c.toast});
        EXPECT_EQ(panel->rtmpText()->text(), QString::fromLatin1(kRtmp));
        EXPECT_EQ(slice().videoResponse->playbackUrl, QStringLiteral("https://play.example/1"));
        // Without this the next case would find the old toast and stop waiting before its own
        // answer arrived.
        clearToasts();
    }

    // A failed playback request toasts and the player keeps its page.
    win->backend.on("GET", kRoom + "17", CannedReply::json(room({{"tp-1", kRtmp, kKey}})));
    win->backend.on("POST", roomPlaybackPath("tp-1"), CannedReply::json({{"error", "x"}}, 500));
    panel->refresh();
    ASSERT_TRUE(waitUntil([this] { return !win->toasts().isEmpty(); }));
    EXPECT_EQ(win->toastsWithKind(),
              QStringList{QStringLiteral("error: Some issue, please try again")});
    EXPECT_EQ(slice().videoResponse->playbackUrl, QStringLiteral("https://play.example/1"));
    EXPECT_NE(page->liveRecording()->player()->webView(), nullptr);
}

TEST_F(SoloRoom, ANewRoomEmptiesTheSliceAndLetsNoAnswerOfTheOldRoomIn)
{
    auto* first = openLoaded("17", room({{"tp-1", kRtmp, kKey}}));
    // A held path records its requests but answers none until release is called. release takes the
    // request's place in order of arrival, from 0, and waitForArrivals takes the total so far.
    auto heldRoom = win->backend.hold("GET", kRoom + "17");
    first->description()->refresh();
    ASSERT_TRUE(heldRoom->waitForArrivals(1));

    // Room 18 opens while 17's answer is on its way: nothing of 17 shows there meanwhile.
    auto heldNew = win->backend.hold("GET", kRoom + "18");
    auto* second = openRoom(QStringLiteral("18"));
    ASSERT_TRUE(heldNew->waitForArrivals(1));
    EXPECT_EQ(slice().roomId, QStringLiteral("18"));
    EXPECT_TRUE(slice().soloData->soloClassRoomRecordings.empty());
    EXPECT_TRUE(slice().videoResponse->playbackUrl.isEmpty());
    EXPECT_FALSE(second->description()->credentialRows()->isVisibleTo(second->description()));
    EXPECT_EQ(waitingTextOf(second), QStringLiteral("Waiting..."));

    {
        // Made before the release so the reply cannot slip past. The wait matters because the
        // expected outcome is no change, which would also hold if the late answer had not been
        // read yet.
        test::RepliesRead read;
        heldRoom->release(0, CannedReply::json(room({{"tp-1", "rtmp://old", "old-key"}})));
        ASSERT_TRUE(read.waitFor(kRoom + "17", 1));
    }
    EXPECT_TRUE(slice().soloData->soloClassRoomRecordings.empty());
    EXPECT_TRUE(win->toasts().isEmpty());

    // Set before room 18's answer is released, since that answer sets off the playback request.
    win->backend.on("POST", roomPlaybackPath("tp-8"),
                    CannedReply::json(roomPlayback("https://play.example/8")));
    heldNew->release(0, CannedReply::json(room({{"tp-8", "rtmp://new", "new-key"}})));
    ASSERT_TRUE(waitUntil([&] {
        return second->description()->credentialRows()->isVisibleTo(second->description());
    }));
    EXPECT_EQ(second->description()->rtmpText()->text(), QStringLiteral("rtmp://new"));
    ASSERT_TRUE(waitUntil([this] {
        return slice().videoResponse->playbackUrl == QStringLiteral("https://play.example/8");
    }));

    // Room 17's page, beneath, shows the empty room and has nothing of 18's to stop.
    nav()->popPage();
    settleEvents();
    ASSERT_EQ(pageOnTop<Soloclassroomscreen>(), first);
    EXPECT_FALSE(first->description()->credentialRows()->isVisibleTo(first->description()));
    EXPECT_TRUE(first->description()->topicLabel()->text().isEmpty());
    EXPECT_EQ(waitingTextOf(first), QStringLiteral("Waiting..."));
    LeaveSoloClassPopup* question = askToEnd(first);
    ASSERT_TRUE(question);
    tap(question->yesButton());
    EXPECT_FALSE(nav()->contains(endRoute));
    EXPECT_EQ(pageOnTop<Soloclassroomscreen>(), first);
    EXPECT_EQ(win->toastsWithKind(),
              QStringList{QStringLiteral("error: No recording found to stop")});
    // A refresh of the room is the marker: a stop would have gone out before it.
    first->description()->refresh();
    // The hold on room 17 is still in force and counts on: the first arrival was the refresh at
    // the start, the second is this one.
    ASSERT_TRUE(heldRoom->waitForArrivals(2));
    // tp-8 belongs to room 18 and is what a stop would name if the first page took the recording
    // of the room opened after it.
    EXPECT_TRUE(requestsTo(kStop + "tp-8").empty());
}

TEST_F(SoloRoom, OnlyTheLatestPlaybackAnswerLands)
{
    auto* page = openLoaded("17", room({{"tp-1", kRtmp, kKey}}));
    auto held = win->backend.hold("POST", roomPlaybackPath("tp-1"));
    page->description()->refresh();
    ASSERT_TRUE(held->waitForArrivals(1));
    page->description()->refresh();
    ASSERT_TRUE(held->waitForArrivals(2));
    // Index 1 is the later of the two requests. It is answered first, so the older answer arrives
    // last and would win if arrival order decided.
    held->release(1, CannedReply::json(roomPlayback("https://play.example/new")));
    ASSERT_TRUE(waitUntil([this] {
        return slice().videoResponse->playbackUrl == QStringLiteral("https://play.example/new");
    }));
    // Made after the newer answer has landed, so the one reply it waits for is the older one.
    test::RepliesRead read;
    held->release(0, CannedReply::json(roomPlayback("https://play.example/old")));
    ASSERT_TRUE(read.waitFor(roomPlaybackPath("tp-1"), 1));
    EXPECT_EQ(slice().videoResponse->playbackUrl, QStringLiteral("https://play.example/new"));
}

TEST_F(SoloRoom, NoAndTheCloseIconLeaveTheRecordingRunning)
{
    auto* page = openLoaded("17", room({{"tp-1", kRtmp, kKey}}));
    // The third way hits no button: it clicks the top route's own widget close to its corner,
    // which has to close the question as well.
    const std::function<void(ConfirmDialog*)> closers[] = {
        [](ConfirmDialog* d) { tap(d->noButton()); },
        [](ConfirmDialog* d) { tap(d->closeButton()); },
        [this](ConfirmDialog*) {
            QTest::mouseClick(nav()->topWidget(), Qt::LeftButton, {}, QPoint(3, 3));
            settleEvents();
        },
    };
    for (const auto& close : closers) {
        LeaveSoloClassPopup* question = askToEnd(page);
        ASSERT_TRUE(question);
        EXPECT_TRUE(question->title().isEmpty());
        EXPECT_EQ(question->text(), QStringLiteral("Are you sure you want to end the lecture?"));
        close(question);
        EXPECT_FALSE(nav()->contains(endRoute));
        EXPECT_EQ(pageOnTop<Soloclassroomscreen>(), page);
    }
    EXPECT_EQ(slice().videoResponse->playbackUrl, QStringLiteral("https://play.example/1"));
    EXPECT_TRUE(win->toasts().isEmpty());
    // A refresh of the room is the marker: a stop would have gone out before it.
    test::RepliesRead read;
    page->description()->refresh();
    ASSERT_TRUE(read.waitFor(kRoom + "17", 1));
    EXPECT_TRUE(requestsTo(kStop + "tp-1").empty());
}

TEST_F(SoloRoom, YesStopsTheRecordingOnceAndANewHomeTakesTheRoomsPlace)
{
    auto* page = openLoaded("17", room({{"tp-1", kRtmp, kKey}}));
    // A QPointer turns null when its object is deleted, so it can be asked about the room later,
    // when the plain pointer may dangle.
    const QPointer<Soloclassroomscreen> room(page);
    // Holding the answer keeps the popup in its loading state long enough to look at it. The stop
    // is a GET request too.
    auto held = win->backend.hold("GET", kStop + "tp-1");
    LeaveSoloClassPopup* question = askToEnd(page);
    ASSERT_TRUE(question);
    tap(question->yesButton());
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(question->isLoading());
    EXPECT_TRUE(question->yesButton()->text().isEmpty());
    // A second tap while the first stop is on its way. It must send nothing, which the count of
    // arrivals confirms once the home page is up.
    tap(question->yesButton());
    settleEvents();

    held->release(0, CannedReply::json({{"status", true}, {"data", "stopped"}}));
    ASSERT_TRUE(waitUntil([this] { return pageOnTop<HomeScreen>() != nullptr; }));
    settleEvents();
    EXPECT_EQ(held->arrived(), 1u);
    EXPECT_EQ(requestsTo(kStop + "tp-1")[0].header("Authorization"), "Token tok-7");
    EXPECT_EQ(pageOnTop<HomeScreen>()->profile().id, QStringLiteral("7"));
    EXPECT_FALSE(nav()->contains(endRoute));
    EXPECT_EQ(win->toastsWithKind(), QStringList{QStringLiteral("success: Solo class ended")});
    // The room leaves the stack, and the page it was opened from is beneath the new home; the
    // slice keeps the room but not its stream.
    settleEvents();
    EXPECT_TRUE(room.isNull());
    const auto& routes = nav()->routes();
    // Needed before the index below: size() is unsigned, and with fewer than two routes size() - 2
    // would wrap to a huge number.
    ASSERT_GE(routes.size(), 2u);
    auto* beneath = qobject_cast<MainScaffold*>(routes[routes.size() - 2].widget.data());
    ASSERT_TRUE(beneath);
    const auto* opener = qobject_cast<QLabel*>(beneath->page());
    ASSERT_TRUE(opener) << "the room is still beneath the home";
    EXPECT_EQ(opener->text(), QStringLiteral("topics page"));
    // Ending clears the playback address only; the recordings with their stream address stay in
    // the slice.
    EXPECT_TRUE(slice().videoResponse->playbackUrl.isEmpty());
    EXPECT_EQ(slice().soloData->soloClassRoomRecordings.front().rtmpUrl,
              QString::fromLatin1(kRtmp));
}

TEST_F(SoloRoom, AStopThatIsRefusedOrFailsClosesOnlyThePopupOrNothing)
{
    auto* page = openLoaded("17", room({{"tp-1", kRtmp, kKey}}));
    // stays tells whether the popup remains. A refusal is an answer and closes it; an error status
    // leaves it open and out of its loading state, so "Yes" can be tapped again.
    struct Case {
        const char* name;
        CannedReply reply;
        QString toast;
        bool stays;
    };
    const Case cases[] = {
        {"refused", CannedReply::json({{"status", false}, {"data", ""}}, 201),
         QStringLiteral("error: Failed to stop solo class recording"), false},
        {"failed", CannedReply::json({{"error", "x"}}, 500),
         QStringLiteral("error: Some issue, please try again"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win->backend.on("GET", kStop + "tp-1", c.reply);
        LeaveSoloClassPopup* question = askToEnd(page);
        ASSERT_TRUE(question);
        tap(question->yesButton());
        ASSERT_TRUE(waitUntil([this] { return !win->toasts().isEmpty(); }));
        settleEvents();
        EXPECT_EQ(win->toastsWithKind(), QStringList{c.toast});
        EXPECT_EQ(nav()->contains(endRoute), c.stays);
        if (c.stays) {
            EXPECT_FALSE(question->isLoading());
            // The popup that stayed is removed by its id, so that the room is on top for the
            // checks below and for the next case.
            nav()->removeRoute(endRoute);
            settleEvents();
        }
        EXPECT_EQ(pageOnTop<Soloclassroomscreen>(), page);
        EXPECT_EQ(slice().videoResponse->playbackUrl, QStringLiteral("https://play.example/1"));
        clearToasts();
    }
}

// The real web view (it starts the web engine, 2 to 3 s): the engine takes the wheels over its
// page for itself.
class SoloRoomRealWebView : public SoloRoom {
protected:
    // Built after the base fixture, so the window already exists and the fake layer lies beneath.
    // That is early enough, as a view is created only once a room has a playback address.
    // webViews() still means the fake, so the test takes its view from the player.
    test::ScopedLayer<WebViewPlatform> realLayer{WebViewPlatform::createDefault()};
};

TEST_F(SoloRoomRealWebView, AWheelOverThePlayerScrollsANarrowPage)
{
    CannedReply player;
    player.contentType = "text/html";
    // A page that could scroll itself: the wheel still goes to the room's page.
    player.body = "<!doctype html><html><body style='height: 3000px'>live</body></html>";
    win->backend.on("GET", "/play/1", player);
    // Listens before the page opens, or the message that the load finished could pass unseen.
    test::ConsoleCapture console;
    const QString address = win->backend.baseUrl() + QStringLiteral("/play/1");
    auto* page = openLoaded("17", room({{"tp-1", kRtmp, kKey}}), address.toStdString());
    ASSERT_TRUE(waitUntil(
        [&] {
            return console.messages().contains(QStringLiteral("Page finished loading: ") + address);
        },
        20000));
    QWidget* view = page->liveRecording()->player()->webView();
    ASSERT_TRUE(view);
    QScrollBar* bar = page->scrollArea()->verticalScrollBar();
    // At these widths the player lies under the details, and the room's page is tall enough to
    // scroll.
    for (const int width : {600, 420}) {
        SCOPED_TRACE(width);
        win->w.resize(width);
        settleEvents();
        ASSERT_GT(bar->maximum(), 0) << "the page scrolls";
        bar->setValue(0);
        const QPoint at = view->rect().center();
        // A real wheel goes to the innermost widget under the pointer, which is the engine's own
        // child widget. Sending the event to the view itself would bypass the very widget that
        // takes wheels.
        QWidget* under = view->childAt(at);
        ASSERT_TRUE(under) << "the engine's surface";
        const QPoint local = under->mapFrom(view, at);
        // An angle delta of -120 is one notch of a common mouse wheel, turned downwards.
        QWheelEvent down(local, under->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(under, &down);
        // Polled, as the scroll need not happen within sendEvent. The bar was set to 0 for this
        // width, so a value above 0 comes from this wheel.
        EXPECT_TRUE(waitUntil([bar] { return bar->value() > 0; }, 3000));
    }
}

} // namespace
} // namespace ulvo
