/*
 * Runs the live video view against a fake backend, a fake web view layer and a root store, and
 * checks when a playback page is loaded, loaded again or refused. A test readies the reply to the
 * token request and opens the view; the answer puts an address into the store, and the web view
 * appears once that address is accepted. Later answers and class statuses are dispatched into the
 * store by hand. The fixture must have its settings, user and stream id in place before a view is
 * opened. The last two tests lay the default web view platform over the fake one and watch the
 * requests that reach local servers.
 */
#include "pages/common/livestream/tpstream_live_video_player_widget.h"
#include "socket/redux/tp_stream_redux.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_web_view.h"
#include "support/socket_peer.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;

// The "tp-1" in the path is the stream id that the fixture's constructor puts into the store, so
// the two have to change together.
const std::string kLiveVideoPath = "/api/v1/ulvo/assets/tp-1/access_tokens/";
// This host is not the backend's own address, yet pages of both are expected to play.
const QString kPlayback = QStringLiteral("https://play.example/live/1");

// Answers with 201, which has to count as success just as a 200 would; the failure test uses a 500
// instead.
CannedReply playback(const QString& url)
{
    return CannedReply::json({{"playback_url", url.toStdString()}, {"code", "c1"}}, 201);
}

// The live video view of a class whose stream is "tp-1", with the video service at the fake
// backend and web views from the fake layer.
class LiveVideoTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the store is there to dispatch to. The view
    // asks for its address when it is opened, which is why the user and the stream id go in here.
    LiveVideoTest()
    {
        // Starting from the current settings leaves every field but the two set below as it was.
        BuildSettings settings = BuildSettings::current();
        settings.videoOrgCode = QStringLiteral("ulvo");
        settings.videoAccessToken = QString(64, QLatin1Char('a'));
        // The settings are global to the process. What they were before is kept for the
        // destructor, so that later tests do not run with these.
        m_previous = BuildSettings::setCurrent(settings);
        LoginResponseModelResult user;
        user.id = QStringLiteral("7");
        user.email = QStringLiteral("asha@example.com");
        user.mobile = QStringLiteral("9876543210");
        user.token = QStringLiteral("user-token");
        window.store->dispatch(userdata::UpdateUserData{user});
        preview({QStringLiteral("tp-1")});
    }
    ~LiveVideoTest() override { BuildSettings::setCurrent(m_previous); }

    // Makes one recording for each id. An empty list gives a record without recordings, while a
    // list holding "" gives one recording with an empty id; the test without a stream id needs
    // both forms.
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

    // The returned pointer is good only while the page is on the navigator: after a pop and a
    // round of events the view is deleted, as the test of a new view checks with a QPointer.
    TPStreamLiveVideoPlayerWidget* openView(bool fullScreen = false)
    {
        auto* view = new TPStreamLiveVideoPlayerWidget(fullScreen, [this] { ++toggles; });
        window.navigator()->push(view, Transition::None);
        test::settleEvents();
        return view;
    }

    // The answer comes in through the event loop, so the web view has to be waited for. A timeout
    // gives false and does not fail the test by itself, so callers wrap this in ASSERT_TRUE.
    bool pageShown(TPStreamLiveVideoPlayerWidget* view)
    {
        return waitUntil([&] { return view->videoPlayer()->webView() != nullptr; });
    }

    // Goes straight into the store without a socket. The view reacts within the dispatch, so tests
    // read the loads on the next line without settling events.
    void status(const char* text) { window.store->dispatch(getStatus(QString::fromLatin1(text))); }

    QStringList toasts() const { return ToastHost::of(window.app)->visibleTexts(); }

    test::FakeWebViewPlatform& web() { return webLayer.as<test::FakeWebViewPlatform>(); }

    // The order of these members matters. The layers, the backend and its hosts are built before
    // the window and destroyed after it, so the window finds them in place for its whole life.
    test::ScopedLayer<KeyValueStore> keyValues{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    test::ScopedLayer<WebViewPlatform> webLayer{std::make_unique<test::FakeWebViewPlatform>()};
    test::FakeBackend backend;
    test::BackendHosts hosts{backend};
    test::AppWindow window{1000};
    int toggles = 0;

private:
    BuildSettings m_previous;
};

TEST_F(LiveVideoTest, WaitsUntilTheAnswerThenLoadsThePlaybackPage)
{
    // Holding the reply keeps the view between request and answer for as long as the checks need.
    // With a ready reply the answer could land before the waiting box is looked at.
    auto held = backend.hold("POST", kLiveVideoPath);
    TPStreamLiveVideoPlayerWidget* view = openView();
    ASSERT_TRUE(held->waitForArrivals(1));
    TPStreamVideoPlayer* player = view->videoPlayer();
    ASSERT_NE(player->waitingBox(), nullptr);
    EXPECT_EQ(player->waitingBox()->text(), QStringLiteral("waiting..."));
    EXPECT_EQ(player->webView(), nullptr);
    // Waiting must not even make a web view in the background.
    EXPECT_EQ(web().created(), 0);

    // Index 0 is the first request that arrived, the one awaited above.
    held->release(0, playback(kPlayback));
    ASSERT_TRUE(pageShown(view));
    EXPECT_EQ(player->waitingBox(), nullptr);
    ASSERT_EQ(web().created(), 1);
    EXPECT_EQ(web().last()->loads, std::vector<QUrl>{QUrl(kPlayback)});
    EXPECT_EQ(backend.requestCount(), 1u);
}

// The load hangs on the status, not on the address. Traced: the first page loads under "Not
// Started", the second address adds no load, "Streaming" makes it two loads, "Streaming" again
// leaves two, and "Stopped" makes three.
TEST_F(LiveVideoTest, OnlyANewStatusLoadsThePageAgainAtTheCurrentAddress)
{
    backend.on("POST", kLiveVideoPath, playback(kPlayback));
    TPStreamLiveVideoPlayerWidget* view = openView();
    ASSERT_TRUE(pageShown(view));
    // This pointer serves for the whole test because the same web view is kept through all
    // reloads; the count of one at the end confirms it.
    test::FakeWebViewController* page = web().last();

    status("Not Started"); // what the slice held already
    const QString second = QStringLiteral("https://play.example/live/2");
    VideoResponseModel answer;
    answer.playbackUrl = second;
    // Stands for a second answer from the service. The web view takes over the address at once,
    // but the page on screen goes on undisturbed until the next new status.
    window.store->dispatch(tpstream::UpdateVideoResponse{answer});
    EXPECT_EQ(page->loads, std::vector<QUrl>{QUrl(kPlayback)}) << "a new address alone";
    EXPECT_EQ(view->videoPlayer()->webView()->url(), second);

    status("Streaming");
    EXPECT_EQ(page->loads, (std::vector<QUrl>{QUrl(kPlayback), QUrl(second)}));
    status("Streaming");
    EXPECT_EQ(page->loads.size(), 2u) << "the same status again";
    status("Stopped");
    EXPECT_EQ(page->loads.size(), 3u);
    EXPECT_EQ(web().created(), 1);
}

TEST_F(LiveVideoTest, ANewViewAsksAgainAndLoadsThePageAnew)
{
    backend.on("POST", kLiveVideoPath, playback(kPlayback));
    // A QPointer turns null when the view is deleted, which a plain pointer could not show.
    QPointer<TPStreamLiveVideoPlayerWidget> first = openView(false);
    ASSERT_TRUE(pageShown(first));
    // A switch of full screen makes the view anew.
    window.navigator()->pop();
    test::settleEvents();
    ASSERT_FALSE(first);
    const QString fresh = QStringLiteral("https://play.example/live/1?fresh");
    // Replaces the earlier reply for the same path, so the two answers can be told apart.
    backend.on("POST", kLiveVideoPath, playback(fresh));
    TPStreamLiveVideoPlayerWidget* second = openView(true);
    EXPECT_TRUE(second->fullScreen());
    // The page of the address held so far loads at once; the fresh answer lands under the
    // same status and so does not load it again.
    ASSERT_TRUE(pageShown(second));
    // Only when the address has become the fresh one has the second answer landed. Without this
    // wait, the check below for a single load would also pass if the answer were merely late.
    ASSERT_TRUE(waitUntil([&] { return second->videoPlayer()->webView()->url() == fresh; }));
    EXPECT_EQ(backend.requestCount(), 2u);
    EXPECT_EQ(web().created(), 2);
    EXPECT_EQ(web().last()->loads, std::vector<QUrl>{QUrl(kPlayback)});
}

// The fixture starts with "tp-1", so the ids have to be replaced before the view is opened. A
// missing recording and an empty id must both end in no request and no error text.
TEST_F(LiveVideoTest, WithoutAStreamIdNothingIsAskedAndItKeepsWaiting)
{
    for (const std::vector<QString>& ids : {std::vector<QString>{}, std::vector<QString>{""}}) {
        preview(ids);
        TPStreamLiveVideoPlayerWidget* view = openView();
        test::settleEvents();
        EXPECT_EQ(backend.requestCount(), 0u);
        ASSERT_NE(view->videoPlayer()->waitingBox(), nullptr);
        EXPECT_EQ(view->videoPlayer()->waitingBox()->text(), QStringLiteral("waiting..."));
        window.navigator()->pop();
    }
    EXPECT_EQ(web().created(), 0);
}

// Without an answer there is no address to load, so the placeholder stays. Comparing the whole
// list also checks that there is just one toast and that the server's "no" is not shown to the
// user.
TEST_F(LiveVideoTest, AFailedRequestToastsAndKeepsWaiting)
{
    backend.on("POST", kLiveVideoPath, CannedReply::json({{"detail", "no"}}, 500));
    TPStreamLiveVideoPlayerWidget* view = openView();
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Some issue, please try again")});
    ASSERT_NE(view->videoPlayer()->waitingBox(), nullptr);
    EXPECT_EQ(web().created(), 0);
}

TEST_F(LiveVideoTest, AnAddressThatIsNotAWebPageKeepsWaiting)
{
    backend.on("POST", kLiveVideoPath, playback(QStringLiteral("file:///etc/passwd")));
    TPStreamLiveVideoPlayerWidget* view = openView();
    // A refused address changes nothing on screen to wait for, so the id in the store is the sign
    // that the answer has arrived. Were it still on its way, it could overwrite the addresses
    // dispatched below.
    ASSERT_TRUE(
        waitUntil([&] { return window.store->state().tpStreamAppState.accestId == "tp-1"; }));
    // The first two have schemes that are not web schemes; the third has the right scheme but no
    // host.
    for (const char* address : {"javascript:alert(1)", "rtmp://live.example/app", "https://"}) {
        VideoResponseModel answer;
        answer.playbackUrl = QString::fromLatin1(address);
        window.store->dispatch(tpstream::UpdateVideoResponse{answer});
        // A new status is what makes a page load again, so each address is tried with everything
        // else in favour of a load.
        status(address); // a new key too
        ASSERT_NE(view->videoPlayer()->waitingBox(), nullptr) << address;
        EXPECT_EQ(view->videoPlayer()->webView(), nullptr) << address;
    }
    EXPECT_EQ(web().created(), 0);

    // A web address afterwards plays; the reset after the class brings the placeholder back.
    VideoResponseModel answer;
    answer.playbackUrl = kPlayback;
    window.store->dispatch(tpstream::UpdateVideoResponse{answer});
    ASSERT_NE(view->videoPlayer()->webView(), nullptr);
    window.store->dispatch(setTpStreamInitialData());
    ASSERT_NE(view->videoPlayer()->waitingBox(), nullptr);
    EXPECT_EQ(view->videoPlayer()->webView(), nullptr);
}

// A page plays only if scheme, host and port all fit the video service. A refusal must be
// explained by host alone, because the query of a playback address can carry a session.
TEST_F(LiveVideoTest, APageOnAnotherHostIsNotShownAndThePlayerAndTheConsoleNameOnlyItsHost)
{
    struct Case {
        std::string address;
        bool plays;
        const char* named; // the host the console line names
    };
    const std::string port = std::to_string(backend.port());
    // Another site on the video service's own host: the same address, another port.
    test::FakeBackend otherPort;
    // The refused rows each come near a match: the same address on another port, a foreign host,
    // another name for this machine, a host that merely begins with play.example, and play.example
    // as the user part before the @, where the real host is evil.example.
    const Case cases[] = {
        {otherPort.baseUrl().toStdString() + "/live/1?session=s3cr3t", false, "127.0.0.1"},
        {"https://evil.example/sign-in?session=s3cr3t", false, "evil.example"},
        {"https://localhost:" + port + "/live/1?session=s3cr3t", false, "localhost"},
        {"https://play.example.evil.example/live/1?session=s3cr3t", false,
         "play.example.evil.example"},
        {"https://play.example@evil.example/live/1?session=s3cr3t", false, "evil.example"},
        // This set-up's video service is plain http: http pages of its hosts play.
        {"http://play.example/live/1?session=s3cr3t", true, nullptr},
        {backend.baseUrl().toStdString() + "/live/1?session=s3cr3t", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The fake counts web views across all rows and the playing rows add to it, so a refusal
        // is checked against the count at the start of its own row.
        const int created = web().created();
        // Made before the view, so that a refusal during opening is caught, and anew for each row,
        // so that earlier lines do not count.
        test::ConsoleCapture console;
        backend.on("POST", kLiveVideoPath, playback(QString::fromStdString(c.address)));
        TPStreamLiveVideoPlayerWidget* view = openView();
        // Waits on the store and not on a web view, which a refused row never gets.
        ASSERT_TRUE(waitUntil([&] {
            return window.store->state().tpStreamAppState.videoResponse->playbackUrl ==
                   QString::fromStdString(c.address);
        }));
        test::settleEvents();
        TPStreamVideoPlayer* player = view->videoPlayer();
        if (c.plays) {
            ASSERT_NE(player->webView(), nullptr);
            EXPECT_EQ(web().last()->loads,
                      std::vector<QUrl>{QUrl(QString::fromStdString(c.address))});
        } else {
            ASSERT_NE(player->waitingBox(), nullptr);
            EXPECT_EQ(player->webView(), nullptr);
            EXPECT_EQ(web().created(), created);
            const QStringList refused =
                console.messages().filter(QStringLiteral("Playback page refused"));
            ASSERT_EQ(refused.size(), 1) << console.messages().join('\n').toStdString();
            // The blank after the name makes the whole host match: "host play.example " would not
            // be found in a line about play.example.evil.example.
            EXPECT_TRUE(refused.front().contains(
                QStringLiteral("host %1 ").arg(QString::fromLatin1(c.named))))
                << refused.front().toStdString();
            // The player says why, not "waiting..." for ever.
            EXPECT_EQ(player->waitingBox()->text(), refused.front());
        }
        // Holds for the playing rows too: loading a page must not log its query either.
        for (const QString& line : console.messages())
            EXPECT_FALSE(line.contains(QStringLiteral("s3cr3t"))) << line.toStdString();
        EXPECT_TRUE(toasts().isEmpty());
        window.navigator()->pop();
        // Without the reset the next view would find this row's address in the store and act on it
        // at once, before its own answer.
        window.store->dispatch(setTpStreamInitialData());
        test::settleEvents();
    }
    EXPECT_EQ(otherPort.requestCount(), 0u);
}

// The rule for the first address also holds for later moves of the main frame. A second argument
// of false marks a request from an inner frame, which is let through whatever its host.
TEST_F(LiveVideoTest, ThePlaybackPageItselfCannotTakeTheWindowToAnotherHost)
{
    backend.on("POST", kLiveVideoPath, playback(kPlayback));
    TPStreamLiveVideoPlayerWidget* view = openView();
    ASSERT_TRUE(pageShown(view));
    test::FakeWebViewController* page = web().last();
    test::ConsoleCapture console;

    // A link, a script or a redirect of the main frame: only playback hosts.
    using Decision = NavigationDecision;
    EXPECT_EQ(page->requestNavigation(QUrl(QStringLiteral("https://evil.example/login?u=1"))),
              Decision::prevent);
    EXPECT_EQ(page->requestNavigation(QUrl(QStringLiteral("https://play.example/live/2"))),
              Decision::navigate);
    // An https address without a port means 443, so 8443 on the same host is another site.
    EXPECT_EQ(page->requestNavigation(QUrl(QStringLiteral("https://play.example:8443/live/2"))),
              Decision::prevent);
    // The player's own frames (its video network) are the page's business.
    EXPECT_EQ(page->requestNavigation(QUrl(QStringLiteral("https://cdn.example/frame")), false),
              Decision::navigate);
    // The port and scheme are named only where the port is given in the address, as the two
    // messages show.
    EXPECT_TRUE(console.contains(
        QStringLiteral("Playback page refused: host evil.example is not a playback host")));
    EXPECT_TRUE(console.contains(QStringLiteral("Playback page refused: host play.example on port "
                                                "8443 over https is not a playback host")));
    EXPECT_TRUE(
        console.contains(QStringLiteral("Blocking navigation to https://evil.example/login")));
    EXPECT_FALSE(console.contains(QStringLiteral("u=1")));
    // The page stays where it was; a bar above it says, in plain words, where the link led.
    test::settleEvents();
    WebviewMacOs* shown = view->videoPlayer()->webView();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->refusalBar(), nullptr);
    EXPECT_TRUE(shown->refusalBar()->isVisible());
    EXPECT_TRUE(page->widget()->isVisible());
    // Two moves were refused; the bar names the later one and not evil.example.
    EXPECT_EQ(shown->refusalNotice()->text(),
              QStringLiteral("The link to play.example:8443 was not opened: it leads away from "
                             "this page's site."));
    // The text holds a host chosen by the page, so it must not be read as markup.
    EXPECT_EQ(shown->refusalNotice()->textFormat(), Qt::PlainText);
    EXPECT_EQ(page->loads.size(), 1u);
    // A new status loads the page again, without the bar.
    status("Not Started"); // the class's first report: what the page was loaded under
    status("Streaming");
    EXPECT_EQ(page->loads.size(), 2u);
    EXPECT_FALSE(shown->refusalBar()->isVisible());
    EXPECT_TRUE(page->widget()->isVisible());
}

TEST_F(LiveVideoTest, TheBarLiesUnderTheVideoAndTheEmptyAnswerLayerLetsTheMouseThrough)
{
    backend.on("POST", kLiveVideoPath, playback(kPlayback));
    TPStreamLiveVideoPlayerWidget* view = openView();
    ASSERT_TRUE(pageShown(view));
    QWidget* bar = view->bottomBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), TPStreamLiveVideoPlayerWidget::kBottomBarHeight);
    EXPECT_EQ(bar->width(), view->width());
    // With a view of height H and a bar of height B, the bar's lower edge maps to H only if the
    // bar starts at H - B, right at the bottom.
    EXPECT_EQ(bar->mapTo(view, QPoint(0, bar->height())).y(), view->height());
    EXPECT_FALSE(bar->property("isTeacher").toBool());
    EXPECT_EQ(view->videoPlayer()->height(), view->height() - bar->height());

    // A third of the way down keeps the point over the video and clear of the bar.
    const QPoint middle(view->width() / 2, view->height() / 3);
    // childAt gives the visible child at the point, which stands here for the widget that would
    // get the mouse.
    const auto under = [&] { return view->childAt(middle); };
    EXPECT_TRUE(view->videoPlayer()->isAncestorOf(under())) << "nothing over the video";

    auto* card = new QLabel(QStringLiteral("Question 1"));
    view->setAnswerCard(card);
    test::settleEvents();
    // The hit may be the card itself or a widget inside it.
    EXPECT_TRUE(under() == card || card->isAncestorOf(under()));
    // The card stays set while hidden, so the layer that holds it must let the mouse by on its own
    // account.
    card->hide();
    EXPECT_TRUE(view->videoPlayer()->isAncestorOf(under())) << "a hidden card lets the mouse by";
    card->show();
    EXPECT_TRUE(under() == card || card->isAncestorOf(under()));
    view->setAnswerCard(nullptr);
    test::settleEvents();
    EXPECT_TRUE(view->videoPlayer()->isAncestorOf(under()));
}

// The real web view (it starts the web engine, 2 to 3 s): the playback page of a local server.
class LiveVideoRealWebView : public LiveVideoTest {
protected:
    // Counts by path, because the backend also records the token request and the total would be
    // too high.
    int pageRequests() const
    {
        int n = 0;
        for (const auto& r : backend.requests())
            n += r.path == "/play/1" ? 1 : 0;
        return n;
    }

    // Built after the base class's members, so it takes the place of the fake platform before any
    // view is opened.
    test::ScopedLayer<WebViewPlatform> realLayer{WebViewPlatform::createDefault()};
};

TEST_F(LiveVideoRealWebView, LoadsThePlaybackPageOnTheAnswerAndAgainAfterAStatusChange)
{
    CannedReply page;
    page.contentType = "text/html";
    page.body = "<!doctype html><html><body>live</body></html>";
    // Without no-store the engine could take the second load from its cache, and the backend would
    // never see it.
    page.headers = {{"Cache-Control", "no-store"}};
    backend.on("GET", "/play/1", page);
    backend.on("POST", kLiveVideoPath, playback(backend.baseUrl() + QStringLiteral("/play/1")));
    TPStreamLiveVideoPlayerWidget* view = openView();
    // The long limit leaves room for the start of the web engine.
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == 1; }, 20000));
    ASSERT_NE(view->videoPlayer()->webView(), nullptr);

    status("Not Started"); // the class's first report: what the page was loaded under
    status("Streaming");
    EXPECT_TRUE(waitUntil([&] { return pageRequests() == 2; }, 20000));
}

TEST_F(LiveVideoRealWebView, ThePlaybackPageCannotTakeTheWindowToAnotherPortOfItsHost)
{
    test::FakeBackend otherPort; // another site at the video service's address
    CannedReply stolen;
    stolen.contentType = "text/html";
    stolen.body = "<!doctype html><html><body>elsewhere</body></html>";
    // The other server has a page ready, so a move that got through would really arrive there and
    // be counted.
    otherPort.on("GET", "/live/2", stolen);
    CannedReply page;
    page.contentType = "text/html";
    // The move first; the later request tells the test the page went on where it was.
    page.body = "<!doctype html><html><body><script>window.top.location.href = '" +
                otherPort.baseUrl().toStdString() +
                "/live/2?session=s3cr3t';"
                "setTimeout(() => fetch('/play/still-here?at=' + "
                "encodeURIComponent(location.origin + location.pathname)), 300);"
                "</script></body></html>";
    backend.on("GET", "/play/1", page);
    backend.on("GET", "/play/still-here", CannedReply::json({}));
    backend.on("POST", kLiveVideoPath, playback(backend.baseUrl() + QStringLiteral("/play/1")));
    test::ConsoleCapture console;
    TPStreamLiveVideoPlayerWidget* view = openView();
    // The request from the page comes 300 ms after its attempt to move. Checking the other server
    // earlier could find no requests simply because the script had not run yet.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& r : backend.requests())
                if (r.path == "/play/still-here")
                    return true;
            return false;
        },
        20000));

    EXPECT_EQ(otherPort.requestCount(), 0u);
    const test::RecordedRequest marker = backend.lastRequest("/play/still-here");
    ASSERT_EQ(marker.query.count("at"), 1u);
    // The page reports its own address, so this shows that it was still in place after the refused
    // move.
    EXPECT_EQ(marker.query.find("at")->second, backend.baseUrl().toStdString() + "/play/1");
    EXPECT_TRUE(console.contains(
        QStringLiteral("Playback page refused: host 127.0.0.1 on port %1 over http is not a "
                       "playback host")
            .arg(otherPort.port())));
    EXPECT_TRUE(console.contains(QStringLiteral("Blocking navigation to ") + otherPort.baseUrl() +
                                 QStringLiteral("/live/2")));
    EXPECT_FALSE(console.contains(QStringLiteral("s3cr3t")));
    EXPECT_NE(view->videoPlayer()->webView(), nullptr);
    // The refusal must not have loaded the page a second time.
    EXPECT_EQ(pageRequests(), 1);
}

} // namespace
} // namespace ulvo
