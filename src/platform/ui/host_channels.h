#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ulvo {

// A failure reported by the host for a channel call.
class HostChannelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Named method channels to the host: keeping the window out of screen captures, and the video
// service's native player.
class HostChannels {
public:
    struct Call {
        QString channel;
        QString method;
        QVariantMap arguments;
    };

    virtual ~HostChannels() = default;
    // Throws HostChannelError when the host reports a failure.
    virtual QCoro::Task<> invokeMethod(QString channel, QString method, QVariantMap arguments) = 0;

    static std::unique_ptr<HostChannels> createDefault();
};

// The host of this desktop build: window sharing off on macOS, display affinity on Windows;
// elsewhere the host cannot keep a window out of captures and says so. The video player has no
// native SDK here: its initialisation is recorded and succeeds.
class DesktopHostChannels : public HostChannels {
public:
    QCoro::Task<> invokeMethod(QString channel, QString method, QVariantMap arguments) override;
    const std::vector<Call>& recordedCalls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

inline constexpr const char* kScreenshotChannel = "screenshot_blocker";
inline constexpr const char* kVideoPlayerChannel = "tpstreams_native_player";

} // namespace ulvo
