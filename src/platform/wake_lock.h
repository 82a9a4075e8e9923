#pragma once

#include <memory>

namespace ulvo {

// Keeps the screen on while a class plays.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;

    // The host's own: the session's screen saver service on Linux, a power assertion on macOS,
    // elsewhere only the flag.
    static std::unique_ptr<WakeLock> createDefault();
};

// Only the flag, so that the players and the back action agree on it: for hosts without a way
// to hold off the screen saver, and for tests.
class DesktopWakeLock : public WakeLock {
public:
    void setEnabled(bool on) override { m_on = on; }
    bool isEnabled() const override { return m_on; }

private:
    bool m_on = false;
};

#ifdef __APPLE__
// An IOKit assertion that keeps the display from idling while on (wake_lock_mac.cpp).
std::unique_ptr<WakeLock> createPowerAssertionWakeLock();
#endif

} // namespace ulvo
