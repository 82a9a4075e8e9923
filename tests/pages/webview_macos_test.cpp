#include "base/build_settings.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "support/console_capture.h"
#include "support/fake_web_view.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ulvo {
namespace {

using test::ConsoleCapture;
using test::FakeWebViewController;
using test::FakeWebViewPlatform;
using test::ScopedLayer;

const QString kPrefix = QStringLiteral("https://www.youtube.com/");

TEST(WebviewNavigationRule, BlocksOnlyWhatBeginsWithThePrefixAndOnlyGoesToTheWeb)
{
    const auto prevent = NavigationDecision::prevent;
    const auto navigate = NavigationDecision::navigate;
    struct Case {
        const char* address;
        bool mainFrame;
        QString prefix;
        NavigationDecision expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"https://www.youtube.com/watch?v=1", true, kPrefix, prevent, "begins with the prefix"},
        {"https://www.youtube.com/", true, kPrefix, prevent, "the prefix itself"},
        {"https://www.youtube.com/embed/1", false, kPrefix, prevent, "in a frame too"},
        {"https://WWW.YOUTUBE.COM/watch", true, kPrefix, navigate,
         "compared as case-sensitive text"},
        {"http://www.youtube.com/watch", true, kPrefix, navigate, "plain http"},
        {"https://m.youtube.com/watch", true, kPrefix, navigate, "another host of the site"},
        {"https://youtube.com/watch", true, kPrefix, navigate, "the bare domain"},
        {"https://video.example/play?next=https://www.youtube.com/watch", true, kPrefix, navigate,
         "the prefix inside a query"},
        {"https://www.youtube.com/watch", true, QString(), navigate, "an empty prefix"},
        {"https://video.example/play", true, kPrefix, navigate, "an ordinary page"},
        {"file:///etc/passwd", true, QString(), prevent, "a local file"},
        {"file:///etc/passwd", false, QString(), prevent, "a local file in a frame"},
        {"javascript:alert(1)", true, QString(), prevent, "a script address"},
        {"ftp://files.example/a", true, QString(), prevent, "another scheme"},
        {"about:blank", true, QString(), prevent, "about: in the main frame"},
        {"about:blank", false, QString(), navigate, "about: in a frame"},
        {"data:text/html,hi", false, QString(), navigate, "data: in a frame"},
        {"data:text/html,hi", true, QString(), prevent, "data: in the main frame"},
        {"blob:https://video.example/3f2a", false, QString(), navigate, "blob: in a frame"},
        {"https:///nohost", true, QString(), prevent, "no host"},
        {"not an address", true, QString(), prevent, "no scheme"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(webviewNavigationDecision(QString::fromLatin1(c.address), c.mainFrame, c.prefix),
                  c.expected)
            << c.what << ": " << c.address;
}

TEST(WebviewNavigationRule, LoggedAddressesLoseUserInfoQueryAndFragment)
{
    EXPECT_EQ(webviewLoggedAddress(QUrl(QStringLiteral(
                  "https://asha:pw@exam.example/portal/?token=t0k&name=Asha&contact=98#top"))),
              QStringLiteral("https://exam.example/portal/"));
    EXPECT_EQ(webviewLoggedAddress(QUrl(QStringLiteral("http://127.0.0.1:8080/a%20b"))),
              QStringLiteral("http://127.0.0.1:8080/a%20b"));
    EXPECT_EQ(webviewLoggedAddress(QUrl(QStringLiteral("data:text/html,<p>secret</p>"))),
              QStringLiteral("data:"));
}

class WebviewMacOsTest : public ::testing::Test {
protected:
    WebviewMacOsTest()
    {
        BuildSettings settings = BuildSettings::current();
        settings.webviewBlockedPrefix = kPrefix;
        m_previous = BuildSettings::setCurrent(settings);
    }
    ~WebviewMacOsTest() override { BuildSettings::setCurrent(m_previous); }

    FakeWebViewPlatform& fake() { return layer.as<FakeWebViewPlatform>(); }

    ScopedLayer<WebViewPlatform> layer{std::make_unique<FakeWebViewPlatform>()};

private:
    BuildSettings m_previous;
};

TEST_F(WebviewMacOsTest, MakesOneControllerWithScriptsAndSafariAndLoadsTheAddressAsGiven)
{
    const QString url = QStringLiteral("https://video.example/embed/7?access_token=t0k");
    ConsoleCapture capture;
    WebviewMacOs view(url, QString());

    ASSERT_EQ(fake().created(), 1);
    FakeWebViewController* page = fake().last();
    EXPECT_TRUE(page->javaScriptEnabled);
    EXPECT_EQ(page->userAgent, QStringLiteral("Safari"));
    EXPECT_EQ(page->loads, std::vector<QUrl>{QUrl(url)});
    EXPECT_EQ(page->widget()->parentWidget(), &view);
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_F(WebviewMacOsTest, LoadsAgainOnlyWhenTheReloadKeyChanges)
{
    const QUrl first(QStringLiteral("https://video.example/live/1"));
    const QUrl second(QStringLiteral("https://video.example/live/2"));
    WebviewMacOs view(first.toString(), QStringLiteral("Not Started"));
    FakeWebViewController* page = fake().last();

    view.update(second.toString(), QStringLiteral("Not Started"));
    EXPECT_EQ(page->loads, std::vector<QUrl>{first}) << "same key, new address: nothing loads";

    view.update(second.toString(), QStringLiteral("Streaming"));
    EXPECT_EQ(page->loads, (std::vector<QUrl>{first, second})) << "a new key loads the address";

    view.update(second.toString(), QStringLiteral("Stopped"));
    EXPECT_EQ(page->loads, (std::vector<QUrl>{first, second, second}))
        << "a new key loads again, also when the address did not change";
    EXPECT_EQ(fake().created(), 1);
    EXPECT_EQ(fake().last(), page);
}

TEST_F(WebviewMacOsTest, WritesEveryPageEventToTheConsoleWithoutQueries)
{
    WebviewMacOs view(QStringLiteral("https://video.example/play?token=secret"), QString());
    FakeWebViewController* page = fake().last();
    ConsoleCapture capture;

    EXPECT_EQ(
        page->requestNavigation(QUrl(QStringLiteral("https://www.youtube.com/watch?v=secret"))),
        NavigationDecision::prevent);
    EXPECT_EQ(page->requestNavigation(
                  QUrl(QStringLiteral("https://video.example/next?token=secret")), false),
              NavigationDecision::navigate);
    EXPECT_EQ(page->requestNavigation(QUrl(QStringLiteral("file:///etc/passwd"))),
              NavigationDecision::prevent);
    page->startPage(QUrl(QStringLiteral("https://video.example/play?token=secret")));
    page->changeUrl(QUrl(QStringLiteral("https://user:secret@video.example/play#secret")));
    page->failHttp(404);
    page->failResource(WebResourceError{-105, QStringLiteral("net::ERR_NAME_NOT_RESOLVED"),
                                        QStringLiteral("ConnectionErrorDomain"), true});
    page->finishPage(QUrl(QStringLiteral("https://video.example/play?token=secret")));

    EXPECT_EQ(capture.messages(),
              (QStringList{
                  QStringLiteral("Blocking navigation to https://www.youtube.com/watch"),
                  QStringLiteral("Allowing navigation to https://video.example/next"),
                  QStringLiteral("Blocking navigation to file:///etc/passwd"),
                  QStringLiteral("Page started loading: https://video.example/play"),
                  QStringLiteral("URL change to https://video.example/play"),
                  QStringLiteral("Error occurred on page: 404"),
                  QStringLiteral("Page resource error:\n"
                                 "  code: -105\n"
                                 "  description: net::ERR_NAME_NOT_RESOLVED\n"
                                 "  errorType: ConnectionErrorDomain\n"
                                 "  isForMainFrame: true\n"
                                 "            "),
                  QStringLiteral("Page finished loading: https://video.example/play"),
              }));
    EXPECT_EQ(page->loads.size(), 1u) << "no callback loads or reloads";
    EXPECT_EQ(fake().last(), page);
}

TEST_F(WebviewMacOsTest, AnAddressThatIsNotHttpLeavesTheViewEmptyWithOneLine)
{
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "http://", "%%zz", ""}) {
        ConsoleCapture capture;
        WebviewMacOs view(QString::fromLatin1(address), QString());
        FakeWebViewController* page = fake().last();
        EXPECT_TRUE(page->loads.empty()) << address;
        EXPECT_EQ(page->widget()->parentWidget(), &view) << address;
        const QStringList lines = capture.messages();
        ASSERT_EQ(lines.size(), 1) << address;
        EXPECT_TRUE(lines[0].startsWith(
            QStringLiteral("Web view not loading an address that is not http(s)")))
            << lines[0].toStdString();
    }

    // Later a web address on a new key loads as usual.
    WebviewMacOs view(QStringLiteral("file:///etc/passwd"), QString());
    view.update(QStringLiteral("https://video.example/play"), QStringLiteral("k"));
    EXPECT_EQ(fake().last()->loads,
              std::vector<QUrl>{QUrl(QStringLiteral("https://video.example/play"))});
}

} // namespace
} // namespace ulvo
