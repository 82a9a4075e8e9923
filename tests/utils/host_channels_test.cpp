/*
 * Checks how calls to the host platform behave when the host refuses them. The first test installs
 * a recording fake as the HostChannels layer and runs the app's own start-up helpers against it;
 * the second drives DesktopHostChannels directly, on desktops other than macOS and Windows.
 */
#include "base/build_settings.h"
#include "platform/platform.h"
#include "platform/ui/host_channels.h"
#include "support/console_capture.h"
#include "support/wait_task.h"
#include "support/window_fixture.h"
#include "utils/ui/macos_seure.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// A host whose screenshot channel fails, recording every call.
class FailingHost : public HostChannels {
public:
    QCoro::Task<> invokeMethod(QString channel, QString method, QVariantMap arguments) override
    {
        // Recorded before the throw, so a refused call is still counted.
        calls.push_back(Call{channel, method, arguments});
        // In a coroutine the exception is kept in the task and reaches whoever awaits it, not the
        // code that made the call.
        if (channel == QLatin1String(kScreenshotChannel))
            throw HostChannelError("window server said no");
        co_return;
    }
    std::vector<Call> calls;
};

TEST(HostChannels, FailuresOfTheHostOnlyReachTheConsole)
{
    test::ScopedLayer<HostChannels> host{std::make_unique<FailingHost>()};
    auto settings = BuildSettings::current();
    settings.videoOrgCode = QStringLiteral("org-7");
    // The settings are global, so the earlier ones are kept and put back before the checks.
    const auto previous = BuildSettings::setCurrent(settings);
    auto capture = std::make_unique<test::ConsoleCapture>();
    QCoro::waitFor(ScreenshotBlocker::disableScreenshots());
    QCoro::waitFor(initializeVideoPlayer());
    // The messages are copied out because the capture ends before the expectations run.
    const QStringList warnings = capture->messages(QtWarningMsg);
    capture.reset();
    BuildSettings::setCurrent(previous);

    // Comparing the whole list also proves that starting the video player warned about nothing.
    EXPECT_EQ(warnings, QStringList{QStringLiteral(
                            "Failed to disable screenshots: 'window server said no'.")});
    const auto& calls = host.as<FailingHost>().calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, QStringLiteral("disableScreenshots"));
    EXPECT_TRUE(calls[0].arguments.isEmpty());
    EXPECT_EQ(calls[1].method, QStringLiteral("initializeNativeSDK"));
    EXPECT_EQ(calls[1].arguments,
              (QVariantMap{{QStringLiteral("orgCode"), QStringLiteral("org-7")},
                           {QStringLiteral("provider"), QStringLiteral("tpstreams")}}));
}

#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
TEST(HostChannels, ThisDesktopSaysItCannotKeepTheWindowOutOfCapturesAndRecordsThePlayer)
{
    DesktopHostChannels host;
    EXPECT_THROW(test::waitRethrow(host.invokeMethod(QString::fromLatin1(kScreenshotChannel),
                                                     QStringLiteral("disableScreenshots"), {})),
                 HostChannelError);
    test::waitRethrow(host.invokeMethod(QString::fromLatin1(kVideoPlayerChannel),
                                        QStringLiteral("initializeNativeSDK"), {}));
    // Two entries: the refused screenshot call is recorded as well as the player's.
    EXPECT_EQ(host.recordedCalls().size(), 2u);
}
#endif

} // namespace
} // namespace ulvo
