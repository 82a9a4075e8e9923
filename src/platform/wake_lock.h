#pragma once

#include <memory>

namespace ulvo {

// Keeps the screen on while a class plays.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;

    static std::unique_ptr<WakeLock> createDefault();
};

// The desktop has no screen-dimming of its own to hold off here; the state is kept so that the
// players and the back action agree on it.
class DesktopWakeLock : public WakeLock {
public:
    void setEnabled(bool on) override { m_on = on; }
    bool isEnabled() const override { return m_on; }

private:
    bool m_on = false;
};

inline std::unique_ptr<WakeLock> WakeLock::createDefault()
{
    return std::make_unique<DesktopWakeLock>();
}

} // namespace ulvo
