// The live class's video: one join loads its playback page once.
#include "journeys/journey_fixture.h"

#include "platform/ui/web_view.h"
#include "support/wait.h"

#include <QGuiApplication>

namespace ulvo::test {
namespace {

class LiveVideo : public Journey {
protected:
    // A student signs in and joins the class going on now, from the home screen.
    void joinTheOngoingClass()
    {
        serveInstitute(0);
        CannedReply page;
        page.status = 200;
        page.contentType = "text/html";
        page.body = "<!doctype html><html><body>live</body></html>";
        backend.on("GET", "/play/live", page);
        ASSERT_TRUE(signInAs(QStringLiteral("asha@example.com")));
        letToastsPass();
        // The class's own button, not the heading of the list it loads into.
        ASSERT_TRUE(waitForShown(QStringLiteral("Newton's laws")));
        ASSERT_TRUE(clickOnNear(QStringLiteral("Ongoing"), QStringLiteral("Newton's laws")));
        ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassPreviewScreen")));
        ASSERT_TRUE(waitForPeerEvent(QStringLiteral("join_room_preview")));
        ASSERT_TRUE(clickOn(QStringLiteral("Join class")));
        ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassDesktopScreen")));
    }
};

TEST_P(LiveVideo, OneJoinAsksTheWebViewForThePlaybackPageOnce)
{
    ASSERT_NO_FATAL_FAILURE(joinTheOngoingClass());
    const auto loads = [&] {
        std::size_t n = 0;
        for (const FakeWebViewController* view : web().controllers())
            for (const QUrl& url : view->loads)
                n += url.path() == QStringLiteral("/play/live") ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(waitUntil([&] { return loads() >= 1; })) << "the playback page never loaded";
    // Kept: a rebuild of the class screen could load again later; nothing marks that none will.
    EXPECT_TRUE(holdsFor([&] { return loads() == 1; }, std::chrono::seconds(1)))
        << loads() << " loads of the playback page";
    EXPECT_EQ(web().created(), 1);
}

// The real web view against the local server standing in for the video service.
class LiveVideoInTheEngine : public LiveVideo {
protected:
    ScopedLayer<WebViewPlatform> engine{WebViewPlatform::createDefault()};
};

TEST_P(LiveVideoInTheEngine, OneJoinRequestsThePlaybackPageOnce)
{
    ASSERT_NO_FATAL_FAILURE(joinTheOngoingClass());
    // The engine starts with the first view: a few seconds.
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/play/live").empty(); }, 30000))
        << "the playback page was never requested";
    // Kept: the engine requests from a process of its own, and nothing marks its last request.
    EXPECT_TRUE(
        holdsFor([&] { return requestsTo("/play/live").size() == 1; }, std::chrono::seconds(2)))
        << requestsTo("/play/live").size() << " requests for the playback page";
}

// Seen on a window system only: run with QT_QPA_PLATFORM=xcb under xvfb-run.
TEST_P(LiveVideoInTheEngine, TheFirstWebViewKeepsTheWindowOnScreen)
{
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        GTEST_SKIP() << "no window system: the window is never on a screen";
    const WId before = window->window.winId();
    ASSERT_NO_FATAL_FAILURE(joinTheOngoingClass());
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/play/live").empty(); }, 30000))
        << "the playback page was never requested";
    // A window made anew is off the screen (black) until the new one is shown.
    EXPECT_EQ(window->window.winId(), before) << "the window was made anew for the web view";
    // Kept: the engine requests from a process of its own, and nothing marks its last request.
    EXPECT_TRUE(
        holdsFor([&] { return requestsTo("/play/live").size() == 1; }, std::chrono::seconds(2)))
        << requestsTo("/play/live").size() << " requests for the playback page";
}

INSTANTIATE_TEST_SUITE_P(Wide, LiveVideo, ::testing::Values(1280),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });
INSTANTIATE_TEST_SUITE_P(Wide, LiveVideoInTheEngine, ::testing::Values(1280),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });

} // namespace
} // namespace ulvo::test
