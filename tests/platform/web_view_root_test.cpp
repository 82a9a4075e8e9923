// The web view for a client run as root: the engine would end the process, so a message shows
// in place of the page unless the sandbox has been turned off.
#include "pages/common/recordingplayer/webview_macos.h"
#include "platform/ui/web_view.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/process_maps.h"
#include "support/wait.h"
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace ulvo {
namespace {

using test::ConsoleCapture;
using test::ScopedLayer;
using test::waitUntil;

// Serves twice: as the key put into test environments, and as the text looked for in console
// output, where "=1" is appended to it.
const QString kSandboxVariable = QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX");

// Starts from an empty environment instead of the system's, so a variable set for the test run
// cannot leak into a case. Each name gets the value "1", and an empty list gives an empty
// environment.
QProcessEnvironment environment(const QStringList& names)
{
    QProcessEnvironment env;
    for (const QString& name : names)
        env.insert(name, QStringLiteral("1"));
    return env;
}

// The user id and the environment are arguments, so the root rows can be checked by a run under
// any user.
TEST(WebEngineMayStart, RootOnlyWithTheSandboxTurnedOffAnyoneElseAlways)
{
    struct Case {
        uint userId;
        QProcessEnvironment env;
        bool mayStart;
    };
    // Inserting a null string still creates the key, so this environment differs from one that
    // lacks the variable.
    QProcessEnvironment setButEmpty;
    setButEmpty.insert(kSandboxVariable, QString());
    // The second row gives root another variable with the engine's prefix, which must not be taken
    // for the sandbox switch.
    const Case cases[] = {
        {0, QProcessEnvironment(), false},
        {0, environment({QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("HOME")}),
         false},
        {0, environment({kSandboxVariable}), true},
        {0, setButEmpty, true}, // the engine asks only whether it is set
        {1000, QProcessEnvironment(), true},
        {1000, environment({kSandboxVariable}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(webEngineMayStart(c.userId, c.env), c.mayStart)
            << c.userId << " " << c.env.toStringList().join(u' ').toStdString();
}

// Looks the label up by object name among all descendants of the view. The result is null when no
// message is shown, and the ordinary-user test relies on that.
QLabel* refusal(QWidget* view)
{
    return view->findChild<QLabel*>(QStringLiteral("WebViewRefused"));
}

TEST(WebViewAsRoot, ShowsTheMessageInPlaceOfThePageAndSaysOnceHowToAllowIt)
{
    test::FakeBackend backend;
    backend.on("GET", "/play", test::CannedReply::json({}));
    // A library loaded by an earlier test may still be in the process, so the check at the end
    // counts only if the engine was absent here.
    const bool engineBefore = test::libraryInProcess("libQt6WebEngine");
    // User 0 and an empty environment are passed in, so the refusal happens whoever really runs
    // the test.
    ScopedLayer<WebViewPlatform> layer{createModuleWebViewPlatform(0, QProcessEnvironment())};
    QWidget window;
    window.resize(800, 600);
    window.show();
    // Capture starts before the first view exists, so a line printed while that view is built is
    // counted too.
    ConsoleCapture console;

    // Two views share one platform: each must show its own label, but the console hint must come
    // once for both.
    for (int i = 0; i < 2; ++i) {
        auto* view =
            new WebviewMacOs(backend.baseUrl() + QStringLiteral("/play"), QString(), &window);
        view->resize(window.size());
        view->show();
        QLabel* message = refusal(view);
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(message->text(), QString::fromLatin1(kWebViewAsRootMessage));
        EXPECT_EQ(message->size(), view->size());
        // A later update with a new title must not start a page load either. Events are settled
        // before the view is deleted, so that a queued load would have had its chance to run.
        view->update(backend.baseUrl() + QStringLiteral("/play"), QStringLiteral("Live"));
        test::settleEvents();
        delete view;
    }
    QStringList told;
    for (const QString& line : console.messages())
        if (line.contains(kSandboxVariable + QStringLiteral("=1")))
            told << line;
    EXPECT_EQ(told.size(), 1) << console.messages().join(u'\n').toStdString();
    // The backend offers /play, so an empty request list shows that neither the constructor nor
    // the update fetched the page.
    EXPECT_TRUE(backend.requests().empty());
    if (!engineBefore) {
        EXPECT_FALSE(test::libraryInProcess("libQt6WebEngine"));
    }
}

TEST(WebViewAsRoot, AnOrdinaryUserGetsThePage)
{
    ScopedLayer<WebViewPlatform> layer{createModuleWebViewPlatform(1000, QProcessEnvironment())};
    ConsoleCapture console;
    auto controller = layer->createController();
    EXPECT_FALSE(refusal(controller->widget()));
    EXPECT_FALSE(console.contains(kSandboxVariable));
}

// Run by the next test in a child process, as root without the variable: a playback page opens
// with the process's own user and environment, and the process goes on to its normal end.
TEST(WebViewAsRootChild, DISABLED_OpensAPlaybackPage)
{
    test::FakeBackend backend;
    backend.on("GET", "/play", test::CannedReply::json({}));
    ScopedLayer<WebViewPlatform> layer{WebViewPlatform::createDefault()};
    test::AppWindow app(1280);
    auto* view =
        new WebviewMacOs(backend.baseUrl() + QStringLiteral("/play"), QString(), &app.window);
    view->resize(800, 600);
    view->show();
    // The label is looked up anew on each poll because it may not exist yet, and the null check
    // has to come before the call to isVisible.
    ASSERT_TRUE(waitUntil([&] { return refusal(view) && refusal(view)->isVisible(); }));
    // No engine in the process, so nothing that could end it.
    EXPECT_FALSE(test::libraryInProcess("libQt6WebEngine"));
    // The window is the view's parent. Deleting the view first takes it out of the window's
    // children, so the window does not delete it again.
    delete view;
}

// Starts this same test program as a child, so that if the engine ended its process only the child
// would die and the parent could still report it.
TEST(WebViewAsRoot, TheClientRunAsRootWithAPlaybackPageOpenKeepsRunning)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to run as root";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed even if the test run itself sets it, as otherwise the child would be allowed to
    // start the engine and show no message.
    env.remove(kSandboxVariable);
    env.insert(QStringLiteral("ULVO_TEST_KEEP_WEB_ENGINE_SANDBOX"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    // With both channels merged, one read returns the test report and the console hint, and both
    // are searched below.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter matches only the child suite, so the child does not start this test again. The
    // second flag is needed because the child's test is marked disabled.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WebViewAsRootChild.*"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(10000));
    // A child still running after 60 seconds is killed and then waited for, so it is not left
    // behind when the test fails.
    if (!child.waitForFinished(60000)) {
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished(5000);
        FAIL() << "the child did not finish";
    }
    const QString out = QString::fromUtf8(child.readAll());
    // The exit status tells a crash or a signal from a normal return, which the exit code alone
    // would not.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // A filter that matches nothing also exits with 0, so this line is what proves that the one
    // child test really ran.
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    EXPECT_TRUE(out.contains(kSandboxVariable + QStringLiteral("=1"))) << out.toStdString();
}

} // namespace
} // namespace ulvo
