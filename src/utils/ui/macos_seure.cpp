/*
 * Sends two requests to the host over named channels, one against screenshots and one to start the
 * video player. Each waits for the host's answer and turns a HostChannelError into a console
 * warning, so the awaiting caller sees a normal completion; another kind of exception would still
 * reach it.
 */
#include "utils/ui/macos_seure.h"

#include "base/build_settings.h"
#include "base/logging.h"
#include "platform/platform.h"
#include "platform/ui/host_channels.h"

#include <QDebug>

namespace ulvo {

QCoro::Task<> ScreenshotBlocker::disableScreenshots()
{
    try {
        co_await platform<HostChannels>().invokeMethod(QString::fromLatin1(kScreenshotChannel),
                                                       QStringLiteral("disableScreenshots"), {});
    } catch (const HostChannelError& e) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("Failed to disable screenshots: '%1'.")
                                               .arg(QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> initializeVideoPlayer()
{
    // Kept as a local of the coroutine, so the map stays alive while the call below is awaited.
    QVariantMap arguments{{QStringLiteral("orgCode"), BuildSettings::current().videoOrgCode},
                          {QStringLiteral("provider"), QStringLiteral("tpstreams")}};
    try {
        co_await platform<HostChannels>().invokeMethod(QString::fromLatin1(kVideoPlayerChannel),
                                                       QStringLiteral("initializeNativeSDK"),
                                                       arguments);
    } catch (const HostChannelError& e) {
        qCWarning(lcPlatform).noquote() << "Video player initialisation failed:" << e.what();
    }
}

} // namespace ulvo
