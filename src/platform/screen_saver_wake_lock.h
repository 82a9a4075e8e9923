#pragma once

#include "platform/wake_lock.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace ulvo {

// Holds off the screen saver through the session's org.freedesktop.ScreenSaver service (KDE,
// GNOME, Xfce and most others): Inhibit while on, UnInhibit with the answer's cookie once off.
// Every call is asynchronous and timed out, so a missing or stuck service never blocks the UI;
// a failure is a console line and the lock stays a flag. The service drops our inhibition by
// itself when the client leaves the bus.
class ScreenSaverWakeLock : public QObject, public WakeLock {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCallTimeout{5000};
    // The reason the service is given (and may show).
    static QString reason();

    // `busConnection`: the name of a D-Bus connection already made; empty: the session bus,
    // connected when first needed.
    explicit ScreenSaverWakeLock(QString busConnection = {},
                                 std::chrono::milliseconds timeout = kCallTimeout);
    ~ScreenSaverWakeLock() override;

    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_on; }
    // Whether the service holds an inhibition of ours (its answer has come).
    bool isHeld() const { return m_cookie.has_value(); }

private:
    void inhibit(int pathIndex);
    void uninhibit(const QString& path, uint cookie);

    QString m_busConnection;
    std::chrono::milliseconds m_timeout;
    bool m_on = false;
    bool m_asking = false; // an Inhibit waits for its answer
    std::optional<uint> m_cookie;
    QString m_cookiePath; // the object that gave the cookie
};

} // namespace ulvo
