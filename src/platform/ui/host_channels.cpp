/*
 * Answers named method calls that would go to a native host, by channel and method name. Each call
 * is recorded first and then matched: screenshots are switched off through the system's window
 * API, the player's initialisation does nothing, and any other pair is an error. The coroutine
 * awaits nothing, and its errors reach the caller when the task is awaited.
 */
#include "platform/ui/host_channels.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif
#if defined(Q_OS_MACOS)
#include <objc/message.h>
#include <objc/runtime.h>
#endif

namespace ulvo {

std::unique_ptr<HostChannels> HostChannels::createDefault()
{
    return std::make_unique<DesktopHostChannels>();
}

namespace {

// Keeps every top-level window out of screen captures; throws where the system cannot.
void excludeWindowsFromCapture()
{
#if defined(Q_OS_WIN)
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
#ifndef WDA_EXCLUDEFROMCAPTURE
#define WDA_EXCLUDEFROMCAPTURE 0x00000011
#endif
        // The first refusal ends the loop, and windows already excluded stay so. Only windows that
        // exist at the time of the call are covered.
        if (!SetWindowDisplayAffinity(reinterpret_cast<HWND>(w->winId()), WDA_EXCLUDEFROMCAPTURE))
            throw HostChannelError("SetWindowDisplayAffinity failed");
    }
#elif defined(Q_OS_MACOS)
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        // winId() is the NSView; its window gets sharingType NSWindowSharingNone (0).
        auto view = reinterpret_cast<id>(w->winId());
        // objc_msgSend has to be cast to the exact signature of each message, or the arguments and
        // result are passed wrongly.
        auto window =
            reinterpret_cast<id (*)(id, SEL)>(objc_msgSend)(view, sel_registerName("window"));
        if (!window)
            continue;
        reinterpret_cast<void (*)(id, SEL, unsigned long)>(objc_msgSend)(
            window, sel_registerName("setSharingType:"), 0UL);
    }
#else
    throw HostChannelError("this platform cannot keep a window out of screen captures");
#endif
}

} // namespace

QCoro::Task<> DesktopHostChannels::invokeMethod(QString channel, QString method,
                                                QVariantMap arguments)
{
    // Recorded before the match, so recordedCalls also holds calls that then fail.
    m_calls.push_back(Call{channel, method, arguments});
    if (channel == QLatin1String(kScreenshotChannel) &&
        method == QLatin1String("disableScreenshots")) {
        excludeWindowsFromCapture();
        co_return;
    }
    if (channel == QLatin1String(kVideoPlayerChannel) &&
        method == QLatin1String("initializeNativeSDK"))
        co_return; // no native player SDK on the desktop: playback goes through the web view
    throw HostChannelError(
        QStringLiteral("no method %1 on channel %2").arg(method, channel).toStdString());
}

} // namespace ulvo
