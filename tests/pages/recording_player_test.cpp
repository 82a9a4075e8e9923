/*
 * Tests the pages that play recorded live and solo classes, from the request for the class record
 * to the web view that shows the playback page. A page fetches its record, posts the watermarks
 * for the first recording to get an address, and keeps both in the recording slice of the store,
 * from which the player and the details are drawn. The shared fixture supplies a fake backend, a
 * fake web view layer, a manual clock and a signed-in user, all in place before a page opens.
 * Later tests cover the player box alone, and the thunk that stops a solo class recording and
 * resets that same slice.
 */
#include "app/main_scaffold.h"
#include "app/navbar.h"
#include "app/navbar_mobile.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/livestream/widget/preview_video.h"
#include "pages/common/recordingplayer/liveclasses/recording_detail_widget.h"
#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"
#include "pages/common/recordingplayer/soloclasses/solo_recording_desktop_player_screen.h"
#include "pages/common/recordingplayer/soloclasses/solo_recording_detail_widget.h"
#include "pages/common/recordingplayer/tpStream_recorded_player.h"
#include "pages/common/recordingplayer/ui/recording_player_thunks.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "platform/ui/pdf_view.h"
#include "socket/mainsocket.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_web_view.h"
#include "support/layout_checks.h"
#include "support/socket_peer.h"
#include "support/test_pdf.h"
#include "support/user_actions.h"
#include "support/watermarks.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"
#include "widget/card/lecture_recording_card.h"
#include "widget/card/solo_recording_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/pdfviewer/pdf_file_dialog.h"
#include "widget/popups/pdfviewer/pdfviewcontrol.h"
#include "widget/popups/studentSuggestion/student_suggestion.h"
#include "widget/popups/uploadClassFile/upload_class_file.h"
#include "widget/style/elided_label.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::CannedReply;
using test::FakeWebViewPlatform;
using test::settleEvents;
using test::waitUntil;

// These are bare paths, matched without the query. Requests for different classes share one canned
// reply, and the class id is checked apart from it.
const std::string kLivePath = "/recording/view-live-recording";
const std::string kPlayerSoloPath = "/recording/view-solo-recording";
const std::string kStopPath = "/solo-lecture/stop-soloclass-recording/";
const QString kSomeIssue = QStringLiteral("Some issue, please try again");

// The asset id is part of the path, so a test can tell which recording a page asked to play.
std::string playbackPath(const std::string& assetId)
{
    return "/api/v1/ulvo/assets/" + assetId + "/access_tokens/";
}

// Builds the list of recordings for either kind of class. With a room number given, the recordings
// are numbered upwards from it: three ids and 30 give rooms 30, 31 and 32. Zero means a live
// class, whose recordings have no such field.
Json recordings(std::initializer_list<const char*> ids, int soloClassRoomId = 0)
{
    // Starting from an explicit array makes an empty list of ids come out as [] and not as null.
    Json list = Json::array();
    for (const char* id : ids) {
        Json r = {{"tpStreamId", id}};
        if (soloClassRoomId)
            r["soloClassRoomId"] = soloClassRoomId++;
        list.push_back(r);
    }
    return list;
}

// Six lines, two more than the details show, parted by CR LF so that the splitting of both
// characters is tested too.
const char* kSixLines = "Kinematics\r\nVectors\r\nForces\r\nWork\r\nEnergy\r\nPower";

// A full answer for a live class with one file. The list of recordings is the part most tests
// vary, and some change single fields of the result before they serve it.
Json liveRecord(Json streams, const char* agenda = kSixLines)
{
    return Json{{"status", true},
                {"data",
                 {{"id", 5},
                  {"mentorName", "Dr. Rao"},
                  {"LiveClassRoomFiles", {{{"id", 11}, {"key", "class/notes-1.pdf"}}}},
                  {"LiveClassRoomDetail",
                   {{"topicName", "Motion in a plane"},
                    {"description", "Vectors and projectiles"},
                    {"agenda", agenda}}},
                  {"LiveClassRoomRecordings", std::move(streams)}}}};
}

// The solo answer keeps its topic and description at the top level of the data, where the live one
// nests them in a detail object. Its empty agenda and empty list of files serve the checks for
// missing data.
Json playerSoloRecord(Json streams)
{
    return Json{{"status", true},
                {"data",
                 {{"id", 8},
                  {"topic", "Organic basics"},
                  {"mentorName", "Ms. Sen"},
                  {"description", "Hydrocarbons"},
                  {"agenda", ""},
                  {"SoloClassRoomFiles", Json::array()},
                  {"SoloClassRoomRecordings", std::move(streams)}}}};
}

Json recordedPlayback(const std::string& url)
{
    return Json{{"playback_url", url}, {"code", "c1"}};
}

// The body a playback request has to carry. It is built from the same email and mobile number that
// signIn gives the user, so a change in one place needs the same change in the other.
const Json kWatermarks = test::watermarkedPlayback("asha@example.com", "9876543210");

// The client's window over a fake backend and the fake web view layer, with a signed-in user.
class RecordingPages : public ::testing::Test {
protected:
    RecordingPages()
    {
        // The settings are changed before SetUp builds the window, so the pages see them from the
        // start. The organisation code appears in the playback path, and the token of 64 letters
        // in that request's Authorization header. The earlier settings are kept for the destructor
        // to put back.
        BuildSettings settings = BuildSettings::current();
        settings.videoOrgCode = QStringLiteral("ulvo");
        settings.videoAccessToken = QString(64, QLatin1Char('v'));
        settings.recordingPlaceholderUrl.clear();
        m_previous = BuildSettings::setCurrent(settings);
    }
    ~RecordingPages() override
    {
        // The window goes first, and pending events are run, while the fake layers and the backend
        // still exist. Members are destroyed only after this body, so leaving the window to them
        // would let its widgets outlive the restored settings.
        window.reset();
        settleEvents();
        BuildSettings::setCurrent(m_previous);
    }

    void SetUp() override
    {
        window = std::make_unique<test::AppWindow>(1200);
        signIn(0);
    }

    // Type 0 is the student and type 1 the teacher in these tests. Called again later, it replaces
    // the user in the store, so a test for a teacher calls it before opening its page.
    void signIn(std::int64_t userType)
    {
        LoginResponseModelResult user;
        user.id = QStringLiteral("7");
        user.email = QStringLiteral("asha@example.com");
        user.mobile = QStringLiteral("9876543210");
        user.token = QStringLiteral("user-token");
        user.user_type = userType;
        store()->dispatch(userdata::UpdateUserData{user});
        settleEvents();
    }

    std::shared_ptr<AppStore> store() const { return window->store; }
    // Gives a reference into the store's state. Tests that compare the slice before and after an
    // action copy it into a value first, or they would compare it with itself.
    const RecordingPlayerAppState& slice() const
    {
        return store()->state().recordingPlayerAppState;
    }
    FakeWebViewPlatform& webViews() { return m_webViews.as<FakeWebViewPlatform>(); }
    QStringList toasts() const { return ToastHost::of(window->app)->visibleTexts(); }

    // Pushes the page, lets it build, and returns the same pointer so that the test keeps its
    // concrete type. The navigator's content is a frame around the page, which topPage looks
    // through.
    template <typename Page> Page* open(Page* page)
    {
        pushWithoutAnimation(window->app, page);
        settleEvents();
        return page;
    }

    // The page on top of the stack, if it is a recording page of the given type.
    template <typename Page> Page* topPage() const
    {
        // Both casts give null on a mismatch, so the result is null for a dialog on top as well as
        // for a page of another type.
        auto* frame = qobject_cast<MainScaffold*>(window->navigator()->topContent());
        return frame ? qobject_cast<Page*>(frame->page()) : nullptr;
    }

    // Returns copies of the requests to exactly this path, in the order the backend recorded them.
    // The last one is thus the newest, and the size serves as a counter.
    std::vector<test::RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : backend.requests())
            if (r.rawPath == path)
                out.push_back(r);
        return out;
    }

    static void tap(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settleEvents();
    }

    // These layers are members, so they are in place before SetUp creates the window and stay
    // until after the destructor has taken it down.
    test::ScopedLayer<KeyValueStore> keyValues{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    test::FakeBackend backend;
    test::BackendHosts hosts{backend};
    std::unique_ptr<test::AppWindow> window;

private:
    test::ScopedLayer<WebViewPlatform> m_webViews{std::make_unique<FakeWebViewPlatform>()};
    BuildSettings m_previous;
};

TEST_F(RecordingPages, ALiveClassFetchesItsRecordPostsTheWatermarksAndPlaysItsFirstRecording)
{
    backend.on("GET", kLivePath,
               CannedReply::json(liveRecord(recordings({"tp-1", "tp-2", "tp-3"}))));
    // A 201 counts as success for the playback request, while the class record is taken only with
    // a 200, as a later test shows.
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/v/1?token=t1"), 201));
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    // The web view is the last link of the chain. Once it exists, both the record and the playback
    // address have arrived, and the requests can be counted.
    ASSERT_TRUE(waitUntil([&] { return page->player()->webView() != nullptr; }));

    const auto record = requestsTo(kLivePath);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].query, (std::multimap<std::string, std::string>{{"id", "5"}}));
    EXPECT_EQ(record[0].header("Authorization"), "Token user-token");
    const auto play = requestsTo(playbackPath("tp-1"));
    ASSERT_EQ(play.size(), 1u);
    // The two requests carry different tokens: the record is fetched with the user's own, the
    // playback address with the one from the build settings.
    EXPECT_EQ(play[0].header("Authorization"), "Token " + std::string(64, 'v'));
    EXPECT_EQ(play[0].json, kWatermarks);
    // Only the first recording is asked for. The others cost no request until the user opens them.
    EXPECT_TRUE(requestsTo(playbackPath("tp-2")).empty());

    EXPECT_EQ(slice().accestId, QStringLiteral("tp-1"));
    EXPECT_EQ(page->player()->placeholder(), nullptr);
    EXPECT_EQ(webViews().last()->loads,
              std::vector<QUrl>{QUrl(QStringLiteral("https://play.example/v/1?token=t1"))});
    EXPECT_EQ(webViews().last()->userAgent, QStringLiteral("Safari"));

    // The tiles are the recordings after the one playing, numbered from 1.
    LectureRecordingCardWidget* tiles = page->details()->recordingTiles();
    ASSERT_EQ(tiles->tileCount(), 2);
    EXPECT_EQ(tiles->classId(), QStringLiteral("5"));
    EXPECT_EQ(tiles->tile(0)->label(), QStringLiteral("Recording-1"));
    EXPECT_EQ(tiles->tile(1)->label(), QStringLiteral("Recording-2"));
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(RecordingPages, EveryLiveTileOpensANewPageOfTheSameClass)
{
    backend.on("GET", kLivePath,
               CannedReply::json(liveRecord(recordings({"tp-1", "tp-2", "tp-3"}))));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    auto* first = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    ASSERT_TRUE(waitUntil([&] { return first->player()->webView() != nullptr; }));

    // The tiles are tapped on successive pages: tile 1 on the first page, then tile 0 on the page
    // that opened. This shows that a page reached through a tile works like the first one.
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        auto* below = topPage<RecordingPlayerDesktopScreen>();
        ASSERT_TRUE(below);
        // Counted before the tap, so that exactly one more request can be put down to the new
        // page.
        const std::size_t loads = requestsTo(kLivePath).size();
        tap(below->details()->recordingTiles()->tile(index));
        auto* next = topPage<RecordingPlayerDesktopScreen>();
        ASSERT_TRUE(next);
        ASSERT_NE(next, below);
        EXPECT_EQ(next->classId(), QStringLiteral("5"));
        ASSERT_TRUE(waitUntil([&] { return next->player()->webView() != nullptr; }));
        ASSERT_EQ(requestsTo(kLivePath).size(), loads + 1);
        EXPECT_EQ(requestsTo(kLivePath).back().query.find("id")->second, "5");
        // A live tile carries only the class id, so the new page starts again with the class's
        // first recording. The backend has a playback reply for that one alone.
        EXPECT_EQ(webViews().last()->loads,
                  std::vector<QUrl>{QUrl(QStringLiteral("https://play.example/1"))});
    }
}

TEST_F(RecordingPages, ASoloClassPlaysItsFirstRecordingAndItsTilesOpenTheirOwnClass)
{
    backend.on("GET", kPlayerSoloPath,
               CannedReply::json(playerSoloRecord(recordings({"s-1", "s-2", "s-3"}, 30))));
    // Only the first recording has a playback reply here. The page opened later gets the same
    // record, since the reply does not depend on the id.
    backend.on("POST", playbackPath("s-1"),
               CannedReply::json(recordedPlayback("https://play.example/s")));
    auto* page = open(new SoloRecordingDesktopPlayerScreen(QStringLiteral("8")));
    ASSERT_TRUE(waitUntil([&] { return page->player()->webView() != nullptr; }));

    const auto record = requestsTo(kPlayerSoloPath);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].query.find("id")->second, "8");
    EXPECT_EQ(record[0].header("Authorization"), "Token user-token");
    EXPECT_EQ(requestsTo(playbackPath("s-1")).at(0).json, kWatermarks);

    SoloRecordingDetailWidget* details = page->details();
    EXPECT_EQ(details->heading()->title(), QStringLiteral("Solo Recorded Class"));
    EXPECT_EQ(details->topicLabel()->text(), QStringLiteral("Organic basics"));
    // An empty agenda text and an empty list of files both have to give a message. With no files,
    // the file box is not made at all.
    EXPECT_TRUE(details->agenda()->showsNoData());
    EXPECT_FALSE(details->noFilesText()->isHidden());
    EXPECT_EQ(details->files(), nullptr);

    // The second tile is the third recording, of solo class room 32.
    SoloRecordingCardWidget* tiles = details->recordingTiles();
    ASSERT_EQ(tiles->tileCount(), 2);
    tap(tiles->tile(1));
    auto* next = topPage<SoloRecordingDesktopPlayerScreen>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->soloClassId(), QStringLiteral("32"));
    // The second page's request may still be on its way after the tap, so the count is awaited
    // before its query is read.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(kPlayerSoloPath).size() == 2; }));
    EXPECT_EQ(requestsTo(kPlayerSoloPath).back().query.find("id")->second, "32");
}

TEST_F(RecordingPages, TheDetailsShowTheClassAndAtMostFourAgendaLines)
{
    backend.on("GET", kLivePath, CannedReply::json(liveRecord(recordings({"tp-1"}))));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    // The slice gets its asset id only when the playback answer has come, which is after the
    // record, so the details are filled by then.
    ASSERT_TRUE(waitUntil([&] { return !slice().accestId.isEmpty(); }));

    RecordingDetailWidget* details = page->details();
    EXPECT_EQ(details->heading()->title(), QStringLiteral("Live Recorded Class"));
    EXPECT_EQ(details->topicLabel()->text(), QStringLiteral("Motion in a plane"));
    EXPECT_EQ(details->topicLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(details->mentorLabel()->text(), QStringLiteral("Dr. Rao"));
    EXPECT_EQ(details->descriptionLabel()->text(), QStringLiteral("Vectors and projectiles"));
    // Of the six lines served, the first four are kept in their order. Energy and Power are
    // dropped.
    EXPECT_EQ(details->agenda()->shownLines(),
              (QStringList{"Kinematics", "Vectors", "Forces", "Work"}));
    EXPECT_FALSE(details->agenda()->showsNoData());
    // One recording: it plays, and no tile is left.
    EXPECT_EQ(details->recordingTiles()->tileCount(), 0);
    ASSERT_TRUE(details->recordingTiles()->emptyText());
    EXPECT_EQ(details->recordingTiles()->emptyText()->text(),
              QStringLiteral("No data available for this topic."));
    // A student: the files without download icons, and no upload.
    ASSERT_TRUE(details->files());
    EXPECT_EQ(details->files()->docType(), QStringLiteral("live"));
    EXPECT_EQ(details->files()->layoutName(), QStringLiteral("vertical"));
    EXPECT_TRUE(details->files()->panelViewer());
    ASSERT_EQ(details->files()->chipCount(), 1);
    // The chip's button is missing and not merely hidden for a student. The teacher's test expects
    // it to exist.
    EXPECT_EQ(details->files()->chip(0)->downloadButton(), nullptr);
    EXPECT_TRUE(details->noFilesText()->isHidden());
    EXPECT_FALSE(details->uploadButton()->isVisible());
}

// Texts of 200,000 characters from the backend are shown cut, with an ellipsis, not laid out
// whole.
TEST_F(RecordingPages, TheDetailsShowTextsOfAnyLengthCutWithAnEllipsis)
{
    std::string words;
    // The phrase has 24 characters, so the loop stops after 8334 copies, with 200,016 characters.
    while (words.size() < 200000)
        words += "vectors and projectiles ";
    Json record = liveRecord(recordings({"tp-1"}));
    record["data"]["mentorName"] = words;
    record["data"]["LiveClassRoomDetail"]["topicName"] = words;
    record["data"]["LiveClassRoomDetail"]["description"] = words;
    backend.on("GET", kLivePath, CannedReply::json(record));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    ASSERT_TRUE(waitUntil([&] { return !slice().accestId.isEmpty(); }));
    settleEvents();
    RecordingDetailWidget* details = page->details();
    for (const QLabel* label :
         {details->topicLabel(), details->mentorLabel(), details->descriptionLabel()}) {
        // The limit counts the ellipsis too. Without its last character the text has to be an
        // unchanged beginning of what the backend sent, which rules out a cut from the middle or a
        // rewritten text.
        EXPECT_LE(label->text().size(), 10000);
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
        EXPECT_TRUE(QString::fromStdString(words).startsWith(label->text().chopped(1)));
    }
}

TEST_F(RecordingPages, AFileKeyWithMarkupShowsItsMarkupAsTextInTheChipsToolTip)
{
    // The markup contains no slash, so taking the folder off the key leaves it whole as the file's
    // name.
    const QString markup = QStringLiteral("<font color=red size=7>X<img src=x.png>");
    Json record = liveRecord(recordings({"tp-1"}));
    record["data"]["LiveClassRoomFiles"] =
        Json::array({{{"id", 11}, {"key", "class/" + markup.toStdString()}}});
    backend.on("GET", kLivePath, CannedReply::json(record));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    ASSERT_TRUE(waitUntil([&] { return page->details()->files() != nullptr; }));
    FileChip* chip = page->details()->files()->chip(0);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->name(), markup);

    // The user rests the mouse on the name: the tip shows the name's characters, no markup.
    QWidget* name = chip->nameLabel();
    ASSERT_TRUE(waitUntil([&] { return name->isVisible(); })); // laid out in its panel
    QTest::mouseMove(name, name->rect().center());
    // The tool tip event is sent directly, so the test does not depend on the delay before a tip
    // appears. It needs both the position in the label and the one on the screen.
    QHelpEvent hover(QEvent::ToolTip, name->rect().center(),
                     name->mapToGlobal(name->rect().center()));
    QApplication::sendEvent(name, &hover);
    QLabel* tip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Qt shows a tool tip as a top-level label of its own with this object name, so it has to
        // be sought among the application's windows and not under the chip.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"qtooltip_label" && w->isVisible())
                tip = qobject_cast<QLabel*>(w);
        return tip != nullptr;
    }));
    QTextDocument shown;
    // The tip's text is read the way a rich text label would read it. Only escaped markup comes
    // out as the same characters; tags left as they are would vanish from the plain text.
    shown.setHtml(tip->text());
    EXPECT_EQ(shown.toPlainText(), markup);
    // The tip is a window outside the fixture's own, so it is hidden here and cannot be found by a
    // later test.
    QToolTip::hideText();
}

TEST_F(RecordingPages, ATeacherUploadsClassFilesAndTheUploadReloadsThePage)
{
    // The role is set before the page opens, so the files and the upload button are built for a
    // teacher from the start.
    signIn(1);
    backend.on("GET", kLivePath, CannedReply::json(liveRecord(recordings({"tp-1"}))));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    ASSERT_TRUE(waitUntil([&] { return !slice().accestId.isEmpty(); }));

    RecordingDetailWidget* details = page->details();
    ASSERT_TRUE(details->files());
    ASSERT_TRUE(details->files()->chip(0)->downloadButton());
    ASSERT_TRUE(details->uploadButton()->isVisible());

    details->uploadButton()->click();
    settleEvents();
    auto* upload = window->navigator()->topContent()->findChild<UploadClassFile*>();
    ASSERT_TRUE(upload);
    // The dialog has a store of its own, found from the widget upwards. Its state shows what the
    // page passed on: the class to attach the files to, and its kind.
    const UploadClassFileAppState given = findStore<UploadClassFileAppState>(upload)->state();
    EXPECT_EQ(given.classroomId, QStringLiteral("5"));
    EXPECT_EQ(given.classtype, QStringLiteral("live"));

    ASSERT_TRUE(upload->onDone());
    // The first call fetches the callback and the second runs it, as a finished upload would. No
    // file is sent, so the second request for the record comes from the callback alone.
    upload->onDone()();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(kLivePath).size() == 2; }));
}

TEST_F(RecordingPages, AClassWithoutRecordingsIsShownWithoutPlaybackAndWithTheToast)
{
    backend.on("GET", kLivePath, CannedReply::json(liveRecord(Json::array())));
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    // The toast is the only sign that the page has finished here, since no web view will ever
    // come.
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));

    EXPECT_EQ(toasts(), QStringList{kSomeIssue});
    EXPECT_EQ(page->details()->topicLabel()->text(), QStringLiteral("Motion in a plane"));
    ASSERT_TRUE(page->player()->placeholder());
    EXPECT_EQ(page->player()->placeholder()->text(), QStringLiteral("waiting..."));
    EXPECT_EQ(page->player()->webView(), nullptr);
    EXPECT_EQ(webViews().created(), 0);
    // Without a recording there is no asset id to ask about, so no playback request may go out,
    // whatever its path would have been.
    for (const auto& r : backend.requests())
        EXPECT_EQ(r.rawPath.find("/access_tokens/"), std::string::npos) << r.rawPath;
}

TEST_F(RecordingPages, APlaybackPageOnAnotherHostIsNotShownAndThePlayerAndConsoleSayWhy)
{
    backend.on("GET", kLivePath, CannedReply::json(liveRecord(recordings({"tp-1"}))));
    backend.on(
        "POST", playbackPath("tp-1"),
        CannedReply::json(recordedPlayback("https://evil.example/sign-in?session=s3cr3t"), 201));
    test::ConsoleCapture console;
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    // The asset id arrives although the page is refused, so it serves as the sign that the answer
    // has been handled.
    ASSERT_TRUE(waitUntil([&] { return slice().accestId == QStringLiteral("tp-1"); }));
    settleEvents();

    // The refusal happens in the player and not in the store: the slice keeps the address as the
    // backend gave it.
    EXPECT_EQ(slice().videoResponse->playbackUrl,
              QStringLiteral("https://evil.example/sign-in?session=s3cr3t"));
    ASSERT_TRUE(page->player()->placeholder());
    EXPECT_TRUE(page->player()->placeholder()->isVisible());
    EXPECT_EQ(page->player()->placeholder()->text(),
              QStringLiteral("Playback page refused: host evil.example is not a playback host"));
    EXPECT_EQ(page->player()->webView(), nullptr);
    EXPECT_EQ(webViews().created(), 0);
    // The whole filtered list is compared, so the message has to appear exactly once, even if the
    // player is drawn several times.
    EXPECT_EQ(console.messages().filter(QStringLiteral("Playback page refused")),
              QStringList{QStringLiteral(
                  "Playback page refused: host evil.example is not a playback host")});
    // The console may name the host but not the query, since an address can carry a session value
    // there.
    for (const QString& line : console.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("s3cr3t"))) << line.toStdString();
    EXPECT_TRUE(toasts().isEmpty());
    // The rest of the page is as usual.
    EXPECT_EQ(page->details()->topicLabel()->text(), QStringLiteral("Motion in a plane"));
}

TEST_F(RecordingPages, OnlyA200ChangesTheSliceAndFailuresShowTheToast)
{
    // Each case gives the status and body of one answer and whether a toast is due. The 201 and
    // the 500 carry a good record, so only the status can be the reason it is not taken. The last
    // case has the right status and a body of the wrong shape.
    struct Case {
        const char* what;
        int status;
        Json body;
        bool toast;
    };
    const std::vector<Case> cases = {
        {"created", 201, liveRecord(recordings({"tp-1"})), false},
        {"server error", 500, liveRecord(recordings({"tp-1"})), true},
        {"not found", 404, Json{{"message", "no class"}}, true},
        {"unreadable record", 200, Json{{"data", "not a record"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Status and first letter make an id of its own for each case, such as 201c or 500s.
        const std::string id = std::to_string(c.status) + c.what[0];
        backend.on("GET", kLivePath, CannedReply::json(c.body, c.status));
        const auto before = slice();
        const std::size_t requests = requestsTo(kLivePath).size();
        store()->dispatch(getLiveRecordedVideoData(window->app, QString::fromStdString(id)));
        ASSERT_TRUE(waitUntil([&] { return requestsTo(kLivePath).size() == requests + 1; }));
        // A toast can be waited for, but its absence cannot. The 201 case therefore runs the event
        // loop for a while, to give a wrong toast the chance to show.
        if (c.toast)
            ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
        else
            settleEvents(20);
        EXPECT_EQ(toasts(), c.toast ? QStringList{kSomeIssue} : QStringList{});
        EXPECT_EQ(slice(), before);
        // Moves the clock past the life of a toast. Otherwise the next case would find this one
        // still on the screen and pass its wait too early.
        clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        settleEvents();
    }
    // A record that was not taken must not start playback either.
    for (const auto& r : backend.requests())
        EXPECT_EQ(r.rawPath.find("/access_tokens/"), std::string::npos);
}

// A record whose answer cannot be read says so in the player, not "waiting..." for ever; one that
// did not come says that.
TEST_F(RecordingPages, APlayerWhoseRecordFailedSaysWhyInPlaceOfWaiting)
{
    struct Case {
        const char* what;
        CannedReply reply;
        QString said;
    };
    const QString unreadable = QStringLiteral("Could not read the institute's answer.");
    CannedReply cutShort;
    // The body ends inside a key, so it is not JSON at all. The next case is valid JSON of the
    // wrong shape, and both have to give the same text.
    cutShort.body = R"({"data":{"id":5,"liveCl)";
    const std::vector<Case> cases = {
        {"cut short", cutShort, unreadable},
        {"a record of the wrong type", CannedReply::json({{"data", "not a record"}}), unreadable},
        {"a server error", CannedReply::json(liveRecord(recordings({"tp-1"})), 500),
         QStringLiteral("Could not load. Check your connection.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.on("GET", kLivePath, c.reply);
        auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
        ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
        ASSERT_NE(page->player()->placeholder(), nullptr);
        EXPECT_EQ(page->player()->placeholder()->text(), c.said);
        // The page is taken away and its toast run out before the next case, so each case waits
        // for a toast of its own.
        window->navigator()->pop();
        clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        settleEvents();
    }
}

TEST_F(RecordingPages, AFailedPlaybackRequestShowsTheToastAndKeepsTheSlice)
{
    // Dispatches the playback step alone, without a page or a record, so the toast and the
    // untouched slice can only come from it.
    backend.on("POST", playbackPath("tp-x"), CannedReply::json({{"detail", "no"}}, 403));
    store()->dispatch(getRecordedVideoUrlApi(window->app, QStringLiteral("tp-x")));
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts(), QStringList{kSomeIssue});
    // The asset id is stored with a successful answer only. Had it been set on sending, it would
    // read tp-x here.
    EXPECT_TRUE(slice().accestId.isEmpty());
    EXPECT_TRUE(slice().videoResponse->playbackUrl.isEmpty());
}

TEST_F(RecordingPages, AnEmptyIdLogsAndSendsNothing)
{
    const std::size_t before = backend.requestCount();
    const auto state = slice();
    test::ConsoleCapture console;
    store()->dispatch(getLiveRecordedVideoData(window->app, QString()));
    store()->dispatch(getSoloRecordedVideoData(window->app, QString()));
    store()->dispatch(getRecordedVideoUrlApi(window->app, QString()));
    settleEvents(10);

    // Three dispatches leave two lines in the console altogether, and the test pins both their
    // text and their number.
    EXPECT_EQ(console.messages(), (QStringList{QStringLiteral("tpstream url null"),
                                               QStringLiteral("tpstream url null")}));
    // The total count of requests is compared, so a request to any path at all would show.
    EXPECT_EQ(backend.requestCount(), before);
    EXPECT_EQ(slice(), state);
    EXPECT_TRUE(toasts().isEmpty());
}

// Every text of the details and of the class's document can be read at every width: the
// details beside the player or under it, the document fitted to its viewer, its watermark on
// the page, its title whole or elided.
TEST_F(RecordingPages, TheDetailsAndTheirDocumentReadWholeAtEveryWidth)
{
    // Uses the platform's own PDF view in this test, because page widths and scroll bars have to
    // come from a document that is really laid out.
    test::ScopedLayer<PdfViewPlatform> pdfViews{PdfViewPlatform::createDefault()};
    const std::string base = backend.baseUrl().toStdString();
    Json record = liveRecord(recordings({"tp-1"}), "Speed\r\nVelocity");
    record["data"]["LiveClassRoomDetail"]["topicName"] = "KINEMATICS";
    record["data"]["LiveClassRoomDetail"]["description"] = "Uniform displacement along a line";
    backend.on("GET", kLivePath, CannedReply::json(record));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    // A file opens in two steps: the backend first gives an address for it, then serves the
    // document there. The address points back to the fake backend, so both steps stay within the
    // test.
    backend.on(
        "GET", "/generic/open-file",
        CannedReply::json({{"status", true}, {"data", {{"getUrl", base + "/files/n.pdf"}}}}));
    backend.on("GET", "/files/n.pdf",
               CannedReply{200, "application/pdf", test::makePdf(2).toStdString(), {}});
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    ASSERT_TRUE(waitUntil([&] { return page->details()->files() != nullptr; }));

    // One page is resized from wide to narrow and not opened afresh, so the change from details
    // beside the player to details under it is tested as well.
    for (const int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        window->resize(width);
        RecordingDetailWidget* details = page->details();
        const QWidget* column = page->detailsView()->viewport();
        std::vector<QWidget*> texts;
        // The two kinds of label are collected separately and then measured alike through their
        // common base class.
        for (QLabel* label : details->findChildren<QLabel*>())
            texts.push_back(label);
        for (ElidedLabel* label : details->findChildren<ElidedLabel*>())
            texts.push_back(label);
        for (QWidget* text : texts) {
            // Labels that the page hides on purpose, such as the message for missing files, have
            // no meaningful place and are skipped.
            if (!text->isVisibleTo(window->app))
                continue;
            // Only the horizontal direction counts, since the column scrolls and a text may well
            // lie below its visible part.
            EXPECT_TRUE(test::liesWithin(text, column, Qt::Horizontal));
            EXPECT_TRUE(test::textNotCut(text));
        }
        EXPECT_TRUE(test::liesWithin(page->detailsView(), &window->window));
        EXPECT_TRUE(test::liesWithin(page->player(), &window->window));

        // The class's notes, in the side panel.
        ASSERT_TRUE(test::click(details->files()->chip(0)));
        auto* viewer = qobject_cast<PdfFileDialog*>(window->navigator()->topContent());
        ASSERT_TRUE(viewer);
        // The view can exist before its document has loaded. Two pages are what the served file
        // has, so that count shows that the right document is in.
        ASSERT_TRUE(waitUntil(
            [&] { return viewer->documentView() && viewer->documentView()->pageCount() == 2; }));
        settleEvents();
        PdfViewerFromUrlPoint* document = viewer->documentView();
        EXPECT_TRUE(test::liesWithin(viewer, &window->window));
        const auto titles = test::shownWidgets(viewer, QStringLiteral("Document Viewer"));
        ASSERT_EQ(titles.size(), 1u);
        for (QWidget* part : std::initializer_list<QWidget*>{
                 titles.front(), viewer->closeButton(), document, document->pageCounter(),
                 document->zoomInButton(), document->zoomOutButton()})
            EXPECT_TRUE(test::liesWithin(part, viewer->box()));
        EXPECT_TRUE(test::textNotCut(titles.front()));
        auto* pages = qobject_cast<QAbstractScrollArea*>(document->documentWidget());
        ASSERT_TRUE(pages);
        EXPECT_TRUE(test::liesWithin(pages, viewer->box()));
        // A scroll range of zero means that the page fits the width of the view and nothing is
        // left to scroll to sideways.
        EXPECT_EQ(pages->horizontalScrollBar()->maximum(), 0) << "the page is wider than the view";
        // The watermark lies whole across the page.
        QLabel* watermark = document->watermark();
        EXPECT_TRUE(test::liesWithin(watermark, pages));
        // The label's place alone would not show a text cut off inside it, so the width of the
        // text is measured against the view too.
        EXPECT_LE(watermark->fontMetrics().horizontalAdvance(watermark->text()),
                  pages->viewport()->width());
        EXPECT_EQ(watermark->text(), QStringLiteral(" - asha@example.com"));
        // The viewer is closed before the next width, or it would still cover the page and its
        // chip when the loop comes round.
        ASSERT_TRUE(test::click(viewer->closeButton()));
        settleEvents();
    }
}

TEST_F(RecordingPages, LeavingALiveRoomEmptiesAnOpenPage)
{
    backend.on("GET", kLivePath, CannedReply::json(liveRecord(recordings({"tp-1", "tp-2"}))));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
    ASSERT_TRUE(waitUntil([&] { return page->player()->webView() != nullptr; }));
    // Set on purpose before the room is left, to show that the reset passes over this one field.
    // The stopping of a solo recording clears it by itself.
    store()->dispatch(recordingplayer::UpdateIsDeleted{true});

    leaveRoomHandler(store(), LeaveReason::CallerMoves);
    settleEvents();

    EXPECT_TRUE(slice().accestId.isEmpty());
    EXPECT_TRUE(slice().videoResponse->playbackUrl.isEmpty());
    // Zero is the id of a record that was never filled, where the loaded one had 5.
    EXPECT_EQ(slice().recordedVideoData->id, 0);
    EXPECT_TRUE(slice().isDeleted) << "the reset leaves isDeleted alone";
    ASSERT_TRUE(page->player()->placeholder());
    EXPECT_EQ(page->player()->placeholder()->text(), QStringLiteral("waiting..."));
    EXPECT_EQ(page->player()->webView(), nullptr);
    // The number of views ever made stays at 1, so none was created and dropped again during the
    // reset. The empty list of controllers shows that the one view is gone.
    EXPECT_EQ(webViews().created(), 1);
    EXPECT_TRUE(webViews().controllers().empty()) << "the view went with the address";
    RecordingDetailWidget* details = page->details();
    // The page is still open over the emptied slice, so every part of the details has to fall back
    // to its look without data.
    EXPECT_TRUE(details->topicLabel()->text().isEmpty());
    EXPECT_TRUE(details->mentorLabel()->text().isEmpty());
    EXPECT_TRUE(details->agenda()->showsNoData());
    EXPECT_FALSE(details->noFilesText()->isHidden());
    EXPECT_EQ(details->recordingTiles()->tileCount(), 0);
}

// The bulb of the narrow bar, as the wide bar's "Suggestion", opens its dialog over the
// recording and leaves it playing.
TEST_F(RecordingPages, TheSuggestionDialogOfEitherBarLeavesThePlayingRecordingAsItWas)
{
    backend.on("GET", kLivePath, CannedReply::json(liveRecord(recordings({"tp-1", "tp-2"}))));
    backend.on("POST", playbackPath("tp-1"),
               CannedReply::json(recordedPlayback("https://play.example/1")));
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        window->resize(width);
        // Pages from earlier widths stay in the stack below, so requests are counted from here and
        // not from zero.
        const std::size_t plays = requestsTo(playbackPath("tp-1")).size();
        auto* page = open(new RecordingPlayerDesktopScreen(QStringLiteral("5")));
        // Its own answers in: the slice may hold the address an earlier page asked for.
        ASSERT_TRUE(waitUntil([&] {
            return requestsTo(playbackPath("tp-1")).size() == plays + 1 &&
                   page->player()->webView() != nullptr;
        }));
        settleEvents();
        WebviewMacOs* playing = page->player()->webView();
        // Taken when the page has come to rest. Any request after this would be due to the dialog.
        const std::size_t asked = backend.requests().size();

        auto* frame = qobject_cast<MainScaffold*>(window->navigator()->topContent());
        ASSERT_TRUE(frame);
        QAbstractButton* bulb = nullptr;
        // Which bar exists depends on the width, and the two name the same entry differently. If
        // neither is found, the button stays null and the assertion below stops the test.
        if (auto* wide = frame->findChild<Navbar*>())
            bulb = wide->entry(QStringLiteral("Suggestion"));
        else if (auto* bottom = frame->findChild<NavbarMobile*>())
            bulb = bottom->entry(QStringLiteral("StudentSuggestion"));
        ASSERT_TRUE(bulb);
        ASSERT_TRUE(test::click(bulb));
        // Searched from the whole window and not from the page, since the dialog lies over the
        // page and is not part of it.
        auto* dialog = window->window.findChild<StudentSuggestion*>();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(test::click(dialog->closeButton()));
        settleEvents();

        EXPECT_EQ(topPage<RecordingPlayerDesktopScreen>(), page);
        // The same pointer means that the view was kept. A rebuilt one would show the same address
        // but start the recording again.
        EXPECT_EQ(page->player()->webView(), playing);
        EXPECT_EQ(slice().videoResponse->playbackUrl, QStringLiteral("https://play.example/1"));
        EXPECT_EQ(page->details()->topicLabel()->text(), QStringLiteral("Motion in a plane"));
        EXPECT_EQ(page->details()->recordingTiles()->tileCount(), 1);
        EXPECT_EQ(backend.requests().size(), asked) << "nothing is asked again";
        EXPECT_EQ(webViews().last()->loads,
                  std::vector<QUrl>{QUrl(QStringLiteral("https://play.example/1"))});
    }
}

TEST(RecordedPlayerBox, MakesTheViewOnAnAddressKeepsItWhileItChangesAndDropsItWhenItEmpties)
{
    // The box is tested without window or store, so the fake layer has to be set up here, before
    // the player can ask for a view.
    test::ScopedLayer<WebViewPlatform> layer{std::make_unique<FakeWebViewPlatform>()};
    auto& fake = layer.as<FakeWebViewPlatform>();
    TPStreamRecordedPlayer player{QString()};
    ASSERT_TRUE(player.placeholder());
    EXPECT_EQ(player.placeholder()->text(), QStringLiteral("waiting..."));
    EXPECT_EQ(fake.created(), 0);

    const QUrl first(QStringLiteral("https://play.example/1"));
    player.setPlaybackUrl(first.toString());
    EXPECT_EQ(player.placeholder(), nullptr);
    ASSERT_TRUE(player.webView());
    // The key is what decides whether a view loads again. It stays empty here, so a change of
    // address alone does not reload.
    EXPECT_EQ(player.webView()->reloadKey(), QString());
    EXPECT_EQ(fake.last()->loads, std::vector<QUrl>{first});

    // A new address with the same (empty) key: the page shown stays.
    player.setPlaybackUrl(QStringLiteral("https://play.example/2"));
    EXPECT_EQ(fake.created(), 1);
    EXPECT_EQ(fake.last()->loads, std::vector<QUrl>{first});

    // An empty address is the way back to the start: the view and its controller go, and the
    // placeholder returns.
    player.setPlaybackUrl(QString());
    EXPECT_EQ(player.webView(), nullptr);
    EXPECT_TRUE(fake.controllers().empty());
    ASSERT_TRUE(player.placeholder());

    const QUrl third(QStringLiteral("https://play.example/3"));
    player.setPlaybackUrl(third.toString());
    // After the drop, a new address makes a second view, which loads only that address. This is
    // the way to change what the box shows while the key stays empty.
    EXPECT_EQ(fake.created(), 2);
    EXPECT_EQ(fake.last()->loads, std::vector<QUrl>{third});
}

// The leave dialog of a solo class room, as stopSoloClassLecture sees it.
class StopSoloClass : public RecordingPages {
protected:
    void SetUp() override
    {
        // The base has to run first, since it creates the window and signs in a student, whom the
        // next line replaces with the teacher.
        RecordingPages::SetUp();
        signIn(1);
        leaveDialog = new QLabel(QStringLiteral("Are you sure you want to end the lecture?"));
        dialogRoute = window->navigator()->showDialog(leaveDialog);
        settleEvents();
        // Something to reset: the room's playback and a recording page's slice.
        store()->dispatch(soloclass::UpdateSoloAccestId{QStringLiteral("s-9")});
        store()->dispatch(recordingplayer::UpdateAccestId{QStringLiteral("tp-1")});
        VideoResponseModel video;
        video.playbackUrl = QStringLiteral("https://play.example/1");
        store()->dispatch(recordingplayer::UpdateVideosResponse{video});
    }

    // Fills the room's record in the store with one recording per id, in the given order. No ids
    // give a record without recordings, and an empty id gives a recording that cannot be named in
    // a request. The topic is there so that a test can see the record survive the reset.
    void holdRecordings(std::vector<QString> ids)
    {
        SoloClassDetail detail;
        detail.soloClassroomDetails.topic = QStringLiteral("Organic basics");
        for (const QString& id : ids) {
            SoloClassRoomRecordings r;
            r.tpStreamId = id;
            detail.soloClassRoomRecordings.push_back(r);
        }
        store()->dispatch(soloclass::UpdateSoloClassDetailData{detail});
    }

    // Starts the stop with the dialog to close and a callback that only counts. The dispatch
    // returns before the backend has answered, so callers wait for the toast.
    void stop()
    {
        store()->dispatch(stopSoloClassLecture(leaveDialog, [this] { ++done; }));
    }

    // Asks by route id and not through the widget pointer, so the answer still holds when the
    // dialog has been closed.
    bool dialogOpen() const { return window->navigator()->contains(dialogRoute); }

    QLabel* leaveDialog = nullptr;
    Navigator::RouteId dialogRoute = 0;
    // Counts the calls instead of noting just one, so a callback run twice would fail the tests
    // too.
    int done = 0;
};

TEST_F(StopSoloClass, A200StopsTheRecordingResetsTheSlicesClosesTheDialogAndGoesOn)
{
    holdRecordings({QStringLiteral("s-9"), QStringLiteral("s-10")});
    // Only the first recording's stop path has a reply, as that is the one the request has to
    // name. The second is there to be left alone.
    backend.on("GET", kStopPath + "s-9",
               CannedReply::json({{"status", true}, {"data", "Recording stopped"}}));
    stop();
    // The flag is raised as soon as the stop is dispatched and lowered when the outcome is known.
    // It is read before any waiting, or the answer could already have cleared it.
    EXPECT_TRUE(slice().isDeleted);
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));

    const auto request = requestsTo(kStopPath + "s-9");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].header("Authorization"), "Token user-token");
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Solo class ended")});
    // Success and failure toasts look alike by text alone, so their kind is read from the widget's
    // property.
    EXPECT_EQ(ToastHost::of(window->app)->visibleToasts()[0]->property("kind").toString(),
              QStringLiteral("success"));
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(slice().isDeleted);
    EXPECT_TRUE(slice().accestId.isEmpty());
    EXPECT_TRUE(slice().videoResponse->playbackUrl.isEmpty());
    // The solo slice loses its asset id but keeps the class record, so the room can still show its
    // topic.
    const auto& solo = store()->state().soloClassDetailDataAppState;
    EXPECT_TRUE(solo.accestId.isEmpty());
    EXPECT_EQ(solo.soloData->soloClassroomDetails.topic, QStringLiteral("Organic basics"))
        << "the room's record stays";
}

TEST_F(StopSoloClass, OtherOutcomesClearIsDeletedAndSayWhatHappened)
{
    // The two ways of having nothing to stop send no request, and their status of 0 is not used.
    // The 201 closes the dialog although the stop failed, while the 500 leaves it open so that the
    // teacher can try again.
    struct Case {
        const char* what;
        std::vector<QString> ids;
        int status;
        QString toast;
        bool dialogStays;
        bool requested;
    };
    const std::vector<Case> cases = {
        {"no recording", {}, 0, QStringLiteral("No recording found to stop"), false, false},
        {"no asset id", {QString()}, 0, QStringLiteral("No recording found to stop"), false, false},
        {"created",
         {QStringLiteral("s-1")},
         201,
         QStringLiteral("Failed to stop solo class recording"),
         false,
         true},
        {"server error", {QStringLiteral("s-2")}, 500, kSomeIssue, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases that closed the dialog leave none for the next one, so a new one is opened. The
        // first case uses the one from SetUp.
        if (!dialogOpen()) {
            leaveDialog = new QLabel(QStringLiteral("Are you sure?"));
            dialogRoute = window->navigator()->showDialog(leaveDialog);
            settleEvents();
        }
        holdRecordings(c.ids);
        // The list may be empty, so the first id is read only when there is one.
        const std::string path = kStopPath + (c.ids.empty() ? "" : c.ids[0].toStdString());
        if (c.requested)
            backend.on("GET", path, CannedReply::json({{"status", false}, {"data", ""}}, c.status));
        const std::size_t before = backend.requestCount();
        stop();
        ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));

        EXPECT_EQ(toasts(), QStringList{c.toast});
        EXPECT_EQ(ToastHost::of(window->app)->visibleToasts()[0]->property("kind").toString(),
                  QStringLiteral("error"));
        // The difference is taken over all paths, so a stop request without an id would be noticed
        // as well.
        EXPECT_EQ(backend.requestCount() - before, c.requested ? 1u : 0u);
        EXPECT_EQ(dialogOpen(), c.dialogStays);
        EXPECT_FALSE(slice().isDeleted);
        EXPECT_EQ(slice().accestId, QStringLiteral("tp-1")) << "nothing is reset";
        // Going on is for a real success only. A closed dialog is not enough, as the first three
        // cases show.
        EXPECT_EQ(done, 0);
        clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        settleEvents();
    }
}

TEST_F(StopSoloClass, ADialogClosedMeanwhileLeavesTheTopRouteAlone)
{
    holdRecordings({QStringLiteral("s-9")});
    // Holds the answer back, so the test can change the dialogs while the request is under way.
    auto held = backend.hold("GET", kStopPath + "s-9");
    stop();
    // Waits until the request has reached the backend. Closing the dialog earlier could test a
    // stop that had not been sent.
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(slice().isDeleted);

    // The user closes the leave dialog, and another dialog opens.
    window->navigator()->removeRoute(dialogRoute);
    settleEvents();
    auto* other = new QLabel(QStringLiteral("Another dialog"));
    // A thunk that simply popped the top route would close this dialog instead of its own, which
    // is why it is opened before the answer is let go.
    const Navigator::RouteId otherRoute = window->navigator()->showDialog(other);
    settleEvents();

    held->release(0, CannedReply::json({{"status", true}, {"data", "Recording stopped"}}));
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Solo class ended")});
    EXPECT_TRUE(window->navigator()->contains(otherRoute));
    EXPECT_EQ(window->navigator()->topContent(), other);
    EXPECT_EQ(done, 0) << "its dialog is gone";
    EXPECT_FALSE(slice().isDeleted);
    // The recording has stopped on the server whatever became of the dialog, so the slices are
    // still reset and the flag cleared. Only the steps tied to the dialog are left out.
    EXPECT_TRUE(slice().accestId.isEmpty());
}

} // namespace
} // namespace ulvo
