/*
 * Checks the thunks that open a class preview and fetch its video address, together with two store
 * slices they rely on. A preview request fills the preview data and then opens the socket that
 * joins the room; a failed one shows a toast and changes nothing. The video request posts the
 * user's watermarks for the preview's first stream. Several tests hold an answer back until the
 * user has moved on, to show that a late answer is dropped. Since a dropped answer leaves no trace
 * in the store, those tests wait for its console line before they check.
 */
#include "socket/mainsocket_fixture.h"
#include "socket/ui/live_class_thunks.h"
#include "support/fake_backend.h"
#include "support/watermarks.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::LiveClassTest;
using test::waitUntil;

const std::string kPreviewPath = "/schedule-live-class/get-details/room-1";

// A complete answer for room-1. The three levels of braces around the file and the recording each
// make a list that holds one object.
Json classRecord()
{
    return Json{{"data",
                 {{"id", 5},
                  {"roomId", "room-1"},
                  {"mentorName", "Dr. Rao"},
                  {"classStatus", "ONGOING"},
                  {"LiveClassRoomFiles", {{{"id", 1}, {"key", "files/a.pdf"}}}},
                  {"LiveClassRoomRecordings", {{{"tpStreamId", "tp-1"}}}}}}};
}

// The kinds of the toasts on screen, oldest first.
std::vector<ToastKind> toastKinds(const QWidget* context)
{
    // A kind other than "success" or "warning", or none at all, is reported as Error.
    std::vector<ToastKind> kinds;
    for (QLabel* label : ToastHost::of(context)->visibleToasts()) {
        const QString kind = label->property("kind").toString();
        kinds.push_back(kind == QLatin1String("success")   ? ToastKind::Success
                        : kind == QLatin1String("warning") ? ToastKind::Warning
                                                           : ToastKind::Error);
    }
    return kinds;
}

using PreviewThunk = LiveClassTest;

TEST_F(PreviewThunk, ClassRecordWith200FillsThePreviewAndOpensTheSocket)
{
    ASSERT_TRUE(peer.serveHttp("GET", kPreviewPath, 200, classRecord()));
    // Drops the actions logged so far, so that the exact comparison below sees just those of this
    // request.
    log->clear();
    store->dispatch(getPreviewClassData(window->app, QStringLiteral("room-1")));
    ASSERT_TRUE(waitUntil([&] { return log->contains(typeid(peers::UpdateAllPeers)); }));

    // Comparing the whole list checks the order as well: both preview slices are filled before the
    // peers are updated.
    EXPECT_EQ(log->names(), (std::vector<std::string>{"UpdatePreviewData", "UpdatePreviewDataFiles",
                                                      "UpdateAllPeers"}));
    const auto& preview = store->state().previewDataAppState;
    EXPECT_EQ(preview.previewData->mentorName, QStringLiteral("Dr. Rao"));
    ASSERT_EQ(preview.previewDataFiles.size(), 1u);
    EXPECT_EQ(preview.previewDataFiles[0].key, QStringLiteral("files/a.pdf"));
    // The home page's start-up checks reach the same host: pick the preview request.
    const auto request = peer.waitForLine(
        [](const Json& l) { return l.contains("http") && l.value("path", "") == kPreviewPath; });
    ASSERT_TRUE(request);
    EXPECT_EQ((*request)["path"], kPreviewPath);
    EXPECT_EQ((*request)["authorization"], "Token peer-token");
    const auto connection =
        peer.waitForLine([](const Json& l) { return l.contains("connection"); });
    ASSERT_TRUE(connection);
    // The token that authorises the HTTP request is also the one handed to the socket's handshake.
    EXPECT_EQ((*connection)["auth"], (Json{{"secret_token", "peer-token"}}));
    EXPECT_EQ(peer.received("join_room_preview"),
              std::vector<Json>{Json::array({Json{{"roomId", "room-1"}}})});
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(PreviewThunk, OtherAnswersShowTheirToastAndOpenNothing)
{
    struct Case {
        const char* what;
        int status;
        Json body;
        ToastKind kind;
    };
    // The first two cases carry a complete record, so it is the status that turns them down: 201
    // gives a warning and 500 an error. The third has status 200 but no "data", which is an error
    // too.
    const std::vector<Case> cases = {
        {"created", 201, classRecord(), ToastKind::Warning},
        {"server error", 500, classRecord(), ToastKind::Error},
        {"no class record", 200, Json{{"message", "ok"}}, ToastKind::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a path of its own. Status 201 is served under a path ending in
        // "room-1-201", which matches the room id "room-1-201" dispatched below.
        const std::string path = kPreviewPath + "-" + std::to_string(c.status);
        ASSERT_TRUE(peer.serveHttp("GET", path, c.status, c.body));
        log->clear();
        // Toasts of earlier cases may still be on screen, so the wait is for one more than before,
        // and the newest is the one checked.
        const int before = toasts().size();
        store->dispatch(
            getPreviewClassData(window->app, QStringLiteral("room-1-%1").arg(c.status)));
        ASSERT_TRUE(waitUntil([&] { return toasts().size() > before; }));
        EXPECT_EQ(toasts().back(), QStringLiteral("Some issue, please try again"));
        EXPECT_EQ(toastKinds(window->app).back(), c.kind);
        EXPECT_TRUE(log->names().empty());
    }
    // No connection was opened by any of them: the next one is the first to join a preview.
    ASSERT_TRUE(connectTo(QStringLiteral("room-9")));
    EXPECT_EQ(peer.received("join_room_preview"),
              std::vector<Json>{Json::array({Json{{"roomId", "room-9"}}})});
}

// The smallest record these tests need, without files or recordings.
Json recordOf(const char* roomId, const char* mentor)
{
    return Json{{"data", {{"roomId", roomId}, {"mentorName", mentor}, {"classStatus", "ONGOING"}}}};
}

TEST_F(PreviewThunk, OfTwoPreviewsInARowOnlyTheSecondLandsWhenTheFirstAnswersLast)
{
    const std::string firstPath = "/schedule-live-class/get-details/room-a";
    const std::string secondPath = "/schedule-live-class/get-details/room-b";
    // The last argument makes the peer hold this answer until releaseHttp().
    ASSERT_TRUE(peer.serveHttp("GET", firstPath, 200, recordOf("room-a", "First"), true));
    ASSERT_TRUE(peer.serveHttp("GET", secondPath, 200, recordOf("room-b", "Second")));
    test::ConsoleCapture console;
    store->dispatch(getPreviewClassData(window->app, QStringLiteral("room-a")));
    // The first request has to have reached the peer before the second is dispatched, or the two
    // could arrive in either order.
    ASSERT_TRUE(peer.waitForLine([&](const Json& l) { return l.value("path", "") == firstPath; }));
    store->dispatch(getPreviewClassData(window->app, QStringLiteral("room-b")));
    ASSERT_TRUE(waitUntil([&] { return log->contains(typeid(peers::UpdateAllPeers)); }));

    ASSERT_TRUE(peer.releaseHttp("GET", firstPath));
    // The console line proves that the late answer came in and was turned down. Without it, the
    // checks below could pass simply because the answer had not arrived yet.
    ASSERT_TRUE(waitUntil([&] { return console.contains("outdated request"); }));
    ASSERT_TRUE(barrier());
    EXPECT_EQ(store->state().previewDataAppState.previewData->mentorName, QStringLiteral("Second"));
    EXPECT_EQ(peer.received("join_room_preview"),
              std::vector<Json>{Json::array({Json{{"roomId", "room-b"}}})});
    // No disconnect means that the late answer did not disturb the connection opened for room-b.
    EXPECT_EQ(lineIndex([](const Json& l) { return l.contains("disconnect"); }), -1);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(PreviewThunk, AnAnswerAfterThePreviewClosedOpensNothing)
{
    const std::string path = "/schedule-live-class/get-details/room-c";
    ASSERT_TRUE(peer.serveHttp("GET", path, 200, recordOf("room-c", "Late"), true));
    test::ConsoleCapture console;
    // Stands in for the preview widget. Deleting it while the request is under way is what makes
    // the answer outdated.
    auto* preview = new QLabel(window->app);
    store->dispatch(getPreviewClassData(preview, QStringLiteral("room-c")));
    ASSERT_TRUE(peer.waitForLine([&](const Json& l) { return l.value("path", "") == path; }));
    delete preview; // the user left the preview
    log->clear();

    ASSERT_TRUE(peer.releaseHttp("GET", path));
    ASSERT_TRUE(waitUntil([&] { return console.contains("outdated request"); }));
    // Lets queued work run, so that an action or a connection started by the late answer would
    // show up in the checks.
    test::settleEvents();
    EXPECT_TRUE(log->names().empty());
    EXPECT_TRUE(store->state().previewDataAppState.previewData->mentorName.isEmpty());
    EXPECT_EQ(lineIndex([](const Json& l) { return l.contains("connection"); }), -1);
    EXPECT_TRUE(toasts().isEmpty());
}

// The playback address comes from the video service, here the fake backend.
class VideoUrlThunk : public ::testing::Test {
protected:
    // Signs in a user whose email and mobile become the watermarks, and gives the video service a
    // token that differs from the user's own, so a mix-up of the two would show in the request's
    // header.
    VideoUrlThunk()
    {
        BuildSettings settings = BuildSettings::current();
        settings.videoOrgCode = QStringLiteral("ulvo");
        settings.videoAccessToken = QString(64, QLatin1Char('a'));
        m_previous = BuildSettings::setCurrent(settings);
        LoginResponseModelResult user;
        user.id = QStringLiteral("7");
        user.email = QStringLiteral("asha@example.com");
        user.mobile = QStringLiteral("9876543210");
        user.token = QStringLiteral("user-token");
        window.store->dispatch(userdata::UpdateUserData{user});
    }
    // The build settings are shared by the whole process, so the earlier ones are put back after
    // each test.
    ~VideoUrlThunk() override { BuildSettings::setCurrent(m_previous); }

    // Puts a class record with these streams into the store, in the given order. The list may be
    // empty or hold empty ids.
    void preview(std::vector<QString> streamIds)
    {
        LecturesDetailResponseModelData record;
        for (const QString& id : streamIds) {
            LiveClassRoomRecordings recording;
            recording.tpStreamId = id;
            record.liveClassRoomRecordings.push_back(recording);
        }
        window.store->dispatch(previewdata::UpdatePreviewData{record});
    }

    // The order of these members matters: the replaced layers, the backend and its hosts exist
    // before the window is built and are destroyed after it.
    test::ScopedLayer<KeyValueStore> keyValues{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    test::FakeBackend backend;
    test::BackendHosts hosts{backend};
    test::AppWindow window{1000};

private:
    BuildSettings m_previous;
};

TEST_F(VideoUrlThunk, PostsBothWatermarksWithTheServiceTokenAndKeepsTheAnswer)
{
    // The address holds the organisation code from the settings and the id of the first stream.
    // Here a 201 counts as success, while the preview request answers it with a warning.
    backend.on("POST", "/api/v1/ulvo/assets/tp-1/access_tokens/",
               test::CannedReply::json(
                   {{"playback_url", "https://play.example/v/1"}, {"code", "c1"}}, 201));
    // Two streams, of which the first is the one asked for: the reply is set up for tp-1, and tp-1
    // is the id kept.
    preview({QStringLiteral("tp-1"), QStringLiteral("tp-2")});
    window.store->dispatch(getVideoUrlApi(window.app));
    ASSERT_TRUE(
        waitUntil([&] { return window.store->state().tpStreamAppState.accestId == "tp-1"; }));

    EXPECT_EQ(window.store->state().tpStreamAppState.videoResponse->playbackUrl,
              QStringLiteral("https://play.example/v/1"));
    const auto request = backend.lastRequest();
    EXPECT_EQ(request.header("Authorization"), "Token " + std::string(64, 'a'));
    EXPECT_EQ(request.json, test::watermarkedPlayback("asha@example.com", "9876543210"));
}

TEST_F(VideoUrlThunk, NoStreamMeansNoRequestAndAFailureShowsTheToast)
{
    // No recording at all, and a recording whose id is empty: both must end without a request.
    for (const std::vector<QString>& ids : {std::vector<QString>{}, std::vector<QString>{""}}) {
        preview(ids);
        window.store->dispatch(getVideoUrlApi(window.app));
    }
    // The stream's request is the marker: one for an empty id would have gone out before it.
    preview({QStringLiteral("tp-404")});
    window.store->dispatch(getVideoUrlApi(window.app));
    ASSERT_TRUE(waitUntil([&] { return !ToastHost::of(window.app)->visibleTexts().isEmpty(); }));
    // Counts the requests of all three dispatches, so a single one means the first two sent
    // nothing.
    ASSERT_EQ(backend.requestCount(), 1u);
    EXPECT_EQ(backend.lastRequest().path, "/api/v1/ulvo/assets/tp-404/access_tokens/");
    EXPECT_EQ(ToastHost::of(window.app)->visibleTexts(),
              QStringList{QStringLiteral("Some issue, please try again")});
    EXPECT_EQ(toastKinds(window.app), std::vector<ToastKind>{ToastKind::Error});
    EXPECT_TRUE(window.store->state().tpStreamAppState.accestId.isEmpty());
}

TEST_F(VideoUrlThunk, AnAnswerAfterTheClassWasLeftIsDropped)
{
    auto held = backend.hold("POST", "/api/v1/ulvo/assets/tp-1/access_tokens/");
    preview({QStringLiteral("tp-1")});
    test::ConsoleCapture console;
    window.store->dispatch(getVideoUrlApi(window.app));
    // The request has to be under way before the reset, or there would be no late answer to drop.
    ASSERT_TRUE(held->waitForArrivals(1));
    window.store->dispatch(setTpStreamInitialData()); // the leave resets the live video

    // Answers the first held request with a reply that would count as a success, so only the reset
    // in between can be the reason it is dropped.
    held->release(0, test::CannedReply::json({{"playback_url", "https://play.example/v/1"}}, 201));
    ASSERT_TRUE(waitUntil([&] { return console.contains("outdated request"); }));
    test::settleEvents();
    EXPECT_TRUE(window.store->state().tpStreamAppState.accestId.isEmpty());
    EXPECT_TRUE(window.store->state().tpStreamAppState.videoResponse->playbackUrl.isEmpty());
    EXPECT_TRUE(ToastHost::of(window.app)->visibleTexts().isEmpty());
}

TEST(PreviewFiles, UploadedFilesAreAppendedOnlyFromAUsableList)
{
    const Json file = {{"id", 2}, {"key", "uploads/b.pdf"}};
    struct Case {
        const char* what;
        Json data;
        std::size_t files;
    };
    // The counts include the file already in the preview: two uploads make 1 + 2 = 3. One bad item
    // turns the whole list down, so a good file followed by a number leaves 1, not 2.
    const std::vector<Case> cases = {
        {"two files", {{"files", {file, file}}}, 3},
        {"empty list", {{"files", Json::array()}}, 1},
        {"no files", Json::object(), 1},
        {"null files", {{"files", nullptr}}, 1},
        {"not a list", {{"files", "b.pdf"}}, 1},
        {"an item that is not an object", {{"files", {file, 3}}}, 1},
        {"no object", Json(), 1},
    };
    for (const Case& c : cases) {
        auto store = createAppStore();
        LiveClassRoomFile own;
        own.key = QStringLiteral("files/a.pdf");
        store->dispatch(previewdata::UpdatePreviewDataFiles{{own}});
        store->dispatch(addFileToPreviewData(c.data));
        const auto& files = store->state().previewDataAppState.previewDataFiles;
        ASSERT_EQ(files.size(), c.files) << c.what;
        // Uploads go after the files already there, so the class's own file stays in front.
        EXPECT_EQ(files.front().key, QStringLiteral("files/a.pdf")) << c.what;
    }
}

TEST(StreamSlice, ResetEmptiesThePlaybackButKeepsTheStatus)
{
    auto store = createAppStore();
    EXPECT_FALSE(store->state().tpStreamAppState.statusReported);
    // Sets the status text and marks it as reported; the reset below treats the two differently.
    store->dispatch(getStatus(QStringLiteral("Live")));
    EXPECT_TRUE(store->state().tpStreamAppState.statusReported);
    VideoResponseModel answer;
    answer.playbackUrl = QStringLiteral("https://play.example/v/1");
    store->dispatch(tpstream::UpdateVideoResponse{answer});
    store->dispatch(tpstream::UpdateAccestId{QStringLiteral("tp-1")});
    // Clears the playback address, the stream id and the reported mark, and leaves the status text
    // "Live" as it was.
    store->dispatch(setTpStreamInitialData());
    const auto& s = store->state().tpStreamAppState;
    EXPECT_EQ(s.streamStatusChangeTo, QStringLiteral("Live"));
    EXPECT_FALSE(s.statusReported) << "the next class's is not known yet";
    EXPECT_TRUE(s.accestId.isEmpty());
    EXPECT_TRUE(s.videoResponse->playbackUrl.isEmpty());
}

} // namespace
} // namespace ulvo
