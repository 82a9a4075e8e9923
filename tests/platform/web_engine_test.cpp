// The real web view on pages of a local server. Each test here starts the web engine once (2 to
// 3 s), so there are few of them; screens test against the fake layer.
#include "base/build_settings.h"
#include "pages/common/recordingplayer/tpStream_recorded_player.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "platform/ui/platform_module.h"
#include "platform/ui/web_view.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/process_maps.h"
#include "support/wait.h"
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace ulvo {
namespace {

using test::CannedReply;
using test::ConsoleCapture;
using test::FakeBackend;
using test::ScopedLayer;
using test::waitUntil;

bool webEngineInProcess()
{
    return test::libraryInProcess("libQt6WebEngine");
}

// The body goes in unescaped, so tests can pass scripts and frames as they are.
CannedReply html(const std::string& body, int status = 200)
{
    CannedReply reply;
    reply.status = status;
    reply.contentType = "text/html";
    reply.body = "<!doctype html><html><body>" + body + "</body></html>";
    return reply;
}

// Shows real web views in a visible window and lets tests judge them from two sides: the requests
// the local server received and the lines written to the console. While a test runs, the current
// BuildSettings hold a blocked prefix under that server's own address, so a navigation that
// slipped through would be seen as a request.
class RealWebView : public ::testing::Test {
protected:
    RealWebView()
    {
        BuildSettings settings = BuildSettings::current();
        // The members are built before this body runs, so the prefix can already use the address
        // of this test's server.
        settings.webviewBlockedPrefix = blockedPrefix();
        // What was in force before is kept for the destructor; without that, the blocked prefix
        // would leak into later tests.
        m_previous = BuildSettings::setCurrent(settings);
        window.resize(800, 600);
        window.show();
    }
    ~RealWebView() override { BuildSettings::setCurrent(m_previous); }

    QString base() const { return backend.baseUrl(); }
    QString blockedPrefix() const { return backend.baseUrl() + QStringLiteral("/blocked/"); }

    // The view becomes a child of the window, which deletes it. Tests can find it again with
    // findChild.
    WebviewMacOs* open(const QString& url, const QString& key = QString())
    {
        auto* view = new WebviewMacOs(url, key, &window);
        view->resize(window.size());
        view->show();
        return view;
    }

    // The line must match a whole message, not a part of one, so an address logged with its query
    // would not count. The long cap leaves room for the engine to start.
    bool logged(const QString& line, int capMs = 20000)
    {
        return waitUntil([&] { return capture.messages().contains(line); }, capMs);
    }

    // Compares the path alone: a request for "/start?token=secret" counts for "/start".
    int requestsTo(const std::string& path) const
    {
        int n = 0;
        for (const auto& r : backend.requests())
            n += r.path == path ? 1 : 0;
        return n;
    }

    // Members are destroyed from the last to the first, so the window and the views in it go while
    // the capture, the layer and the server still exist.
    FakeBackend backend;
    ScopedLayer<WebViewPlatform> layer{WebViewPlatform::createDefault()};
    ConsoleCapture capture;
    QWidget window;

private:
    BuildSettings m_previous;
};

TEST(PlatformModule, IsLookedForOnlyInTheModuleFolderBesideTheExecutablesFolder)
{
    // A program of the build tree finds the modules built with it where an installed client
    // finds its own: in lib/ulvo-desktop beside the folder of the executable.
    const QStringList paths = platformModulePaths(QStringLiteral("ulvo_webengine"));
    // cleanPath resolves the "..", so an executable in /x/bin gives
    // /x/lib/ulvo-desktop/ulvo_webengine.so.
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../lib/ulvo-desktop/ulvo_webengine.so"));
    EXPECT_EQ(paths, QStringList{expected});
    // The module itself must be on disk, so it has to be built before this test runs.
    EXPECT_TRUE(QFileInfo::exists(expected)) << expected.toStdString();
}

TEST(WebEngineModule, TheClientStartsWithoutTheWebEngineAndLoadsItWithTheFirstWebView)
{
    FakeBackend backend;
    backend.on("GET", "/hello", html("hello"));
    // Creating the layer must not load the engine yet; the check after the login screen appears
    // covers both steps.
    ScopedLayer<WebViewPlatform> layer{WebViewPlatform::createDefault()};
    test::AppWindow app(1280);
    ASSERT_EQ(app.shownScreen(), QStringLiteral("LoginScreen"));
    // Holds only in a process where no earlier test has loaded the engine.
    EXPECT_FALSE(webEngineInProcess());

    ConsoleCapture capture;
    auto* view =
        new WebviewMacOs(backend.baseUrl() + QStringLiteral("/hello"), QString(), &app.window);
    view->show();
    // Checked without waiting: making and showing the view must be enough to load the library,
    // before any page has finished.
    EXPECT_TRUE(webEngineInProcess());
    EXPECT_TRUE(waitUntil(
        [&] {
            return capture.messages().contains(QStringLiteral("Page finished loading: ") +
                                               backend.baseUrl() + QStringLiteral("/hello"));
        },
        20000));
    delete view;
}

TEST_F(RealWebView, SendsSafariAndNeverRequestsTheBlockedPrefixButLetsItPassInsideAQuery)
{
    const std::string blocked = blockedPrefix().toStdString();
    // The page first reports the user agent its script sees, and only when that request is done
    // tries the blocked address. Once the refusal is logged, the server has therefore already
    // received /ua.
    backend.on("GET", "/start",
               html("<script>fetch('/ua?v=' + encodeURIComponent(navigator.userAgent))"
                    ".then(() => { location.href = '" +
                    blocked + "watch?v=1'; });</script>"));
    // The query page holds a frame built from a data: address, which tells the page it loaded.
    backend.on("GET", "/query",
               html("<script>onmessage = () => fetch('/framed');</script>"
                    "<iframe src=\"data:text/html,<script>parent.postMessage(1, '*')</script>\">"
                    "</iframe>"));
    backend.on("GET", "/framed", html("framed"));

    open(base() + QStringLiteral("/start?token=secret"));
    // The log leaves out the query: the page asked for "watch?v=1", but the line ends in "watch".
    ASSERT_TRUE(logged(QStringLiteral("Blocking navigation to ") + blockedPrefix() +
                       QStringLiteral("watch")));

    ASSERT_EQ(requestsTo("/start"), 1);
    ASSERT_EQ(requestsTo("/ua"), 1);
    for (const auto& r : backend.requests()) {
        EXPECT_EQ(r.header("User-Agent"), "Safari") << r.target;
        // rfind from position 0 can match only at the very start, so a result of 0 would mean that
        // the path begins with /blocked/.
        EXPECT_NE(r.path.rfind("/blocked/", 0), 0u) << "requested " << r.target;
        if (r.path == "/ua") {
            // The script must see the same name that the server gets in the header.
            EXPECT_EQ(r.query.find("v")->second, "Safari");
        }
    }
    const QStringList lines = capture.messages();
    EXPECT_FALSE(lines.contains(QStringLiteral("Page started loading: ") + blockedPrefix() +
                                QStringLiteral("watch")))
        << "a refused navigation never starts";
    EXPECT_FALSE(lines.contains(QStringLiteral("URL change to ") + blockedPrefix() +
                                QStringLiteral("watch")));

    // The prefix further inside the address is no reason to refuse it.
    auto* view = window.findChild<WebviewMacOs*>();
    // The view is reused with a new address. A check that looked for the prefix anywhere in the
    // address, and not just at its start, would refuse this one.
    view->update(base() + QStringLiteral("/query?next=") + blockedPrefix() +
                     QStringLiteral("watch"),
                 QStringLiteral("second"));
    ASSERT_TRUE(
        logged(QStringLiteral("Page finished loading: ") + base() + QStringLiteral("/query")));
    EXPECT_TRUE(capture.messages().contains(QStringLiteral("Allowing navigation to ") + base() +
                                            QStringLiteral("/query")));
    for (const auto& r : backend.requests()) {
        if (r.path == "/query") {
            EXPECT_EQ(r.query.find("next")->second, blocked + "watch");
        }
    }
    // This request ends a chain: the frame's script posts a message to its parent, and the
    // parent's handler then fetches /framed. It can arrive after the page has finished loading,
    // hence the wait.
    EXPECT_TRUE(waitUntil([&] { return requestsTo("/framed") == 1; }, 20000))
        << "a data: frame is allowed";
    EXPECT_TRUE(capture.messages().contains(QStringLiteral("Allowing navigation to data:")));
}

// The 200 ms between the click and the move to /missing give the file link time to be decided
// before another navigation begins. The token stands in the query of both addresses and in the
// fragment of the second, so a leak of either part would show.
TEST_F(RealWebView, AnHttpErrorKeepsTheViewAndNeitherSecretsNorFileLinksGetThrough)
{
    // A file link is clicked first; then the page moves on to an address the server lacks.
    backend.on("GET", "/page",
               html("<a id=f href='file:///etc/hostname'>f</a><script>"
                    "document.getElementById('f').click();"
                    "setTimeout(() => { location.href = '/missing?token=secret#secret'; }, 200);"
                    "</script>"));
    backend.on("GET", "/missing", html("<p>not here</p>", 404));

    WebviewMacOs* view = open(base() + QStringLiteral("/page?token=secret&name=Asha"));
    // The 404 comes with a page of its own, so both an error and a finished load are expected for
    // the same address.
    ASSERT_TRUE(logged(QStringLiteral("Error occurred on page: 404")));
    ASSERT_TRUE(
        logged(QStringLiteral("Page finished loading: ") + base() + QStringLiteral("/missing")));

    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(window.findChild<WebviewMacOs*>(), view);
    // One request only: the view must not try again after the error.
    EXPECT_EQ(requestsTo("/missing"), 1);
    const QStringList lines = capture.messages();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("URL change to ") + base() + QStringLiteral("/missing")));
    // Goes through all captured lines, so a secret fails the test in whatever kind of message it
    // turns up.
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(u"secret")) << line.toStdString();
        EXPECT_FALSE(line.contains(u"Asha")) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("Allowing navigation to file:")))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("URL change to file:"))) << line.toStdString();
    }
}

// A recording's player page with a link to another host (its logo, a help page), clicked: the
// page stays playing where it was, and the bar above it names the host it led to.
TEST_F(RealWebView, ARecordingsLinkToAnotherHostLeavesThePageAndABarNamesTheHost)
{
    // The local server becomes the video site, so the player's page belongs there, and the emptied
    // host list leaves no entry that could let the link through.
    BuildSettings settings = BuildSettings::current();
    settings.videoBaseUrl = base();
    settings.playbackHosts.clear();
    BuildSettings::setCurrent(settings); // the fixture puts its own back afterwards
    // The same server and port under the name localhost, which has to count as another host than
    // the one in base(). If the link were followed, the request would still arrive at this backend
    // and be counted.
    const std::string away = "http://localhost:" + std::to_string(backend.port()) + "/help";
    // The page clicks its own link and 600 ms later reports its path. A page that had been left
    // would no longer run that timer, so the report itself shows that the page stayed.
    backend.on("GET", "/play/rec",
               html("<a id=logo href='" + away +
                    "'>Player</a><script>"
                    "document.getElementById('logo').click();"
                    "setTimeout(() => fetch('/still-here?at=' + "
                    "encodeURIComponent(location.pathname)), 600);"
                    "</script>"));
    backend.on("GET", "/still-here", CannedReply::json({}));
    backend.on("GET", "/help", html("help"));

    auto* player = new TPStreamRecordedPlayer(base() + QStringLiteral("/play/rec"), &window);
    player->resize(window.size());
    player->show();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/still-here") == 1; }, 20000))
        << "the player's page did not stay";
    EXPECT_EQ(backend.lastRequest("/still-here").query.find("at")->second, "/play/rec");
    // Checked after the page's report, so the link has had its 600 ms to be followed.
    EXPECT_EQ(requestsTo("/help"), 0);
    WebviewMacOs* view = player->webView();
    ASSERT_NE(view, nullptr);
    // The pointer is tested before it is used, as there may be no bar until a link has been
    // refused.
    ASSERT_TRUE(waitUntil([&] { return view->refusalBar() && view->refusalBar()->isVisible(); }));
    EXPECT_EQ(view->refusalNotice()->text(),
              QStringLiteral("The link to localhost:%1 was not opened: it leads away from this "
                             "page's site.")
                  .arg(backend.port()));
    // Beside the page, which still shows under it.
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(child->isVisible()) << child->metaObject()->className();
    delete player;
}

} // namespace
} // namespace ulvo
