// Built on macOS only (src/CMakeLists.txt).
#include "platform/wake_lock.h"

#include "base/logging.h"

#include <IOKit/pwr_mgt/IOPMLib.h>

namespace ulvo {

namespace {

// The display neither sleeps nor starts the screen saver while the assertion is held.
class PowerAssertionWakeLock : public WakeLock {
public:
    // Gives back an assertion still held when the lock is deleted while on.
    ~PowerAssertionWakeLock() override { setEnabled(false); }

    void setEnabled(bool on) override
    {
        // A second on would create another assertion and overwrite the first one's ID, leaving it
        // impossible to release.
        if (on == m_on)
            return;
        // Set before the attempt, so isEnabled() tells what was asked for even if the assertion
        // fails. Trying again then takes an off first.
        m_on = on;
        if (on) {
            const IOReturn result = IOPMAssertionCreateWithName(
                kIOPMAssertionTypePreventUserIdleDisplaySleep, kIOPMAssertionLevelOn,
                CFSTR("A live class is playing"), &m_assertion);
            if (result != kIOReturnSuccess) {
                // Marks that nothing is held, so the next off skips the release.
                m_assertion = kIOPMNullAssertionID;
                qCInfo(lcPlatform).noquote()
                    << "Screen saver not held off: power assertion failed," << result;
            }
        } else if (m_assertion != kIOPMNullAssertionID) {
            IOPMAssertionRelease(m_assertion);
            m_assertion = kIOPMNullAssertionID;
        }
    }
    bool isEnabled() const override { return m_on; }

private:
    bool m_on = false;
    IOPMAssertionID m_assertion = kIOPMNullAssertionID;
};

} // namespace

std::unique_ptr<WakeLock> createPowerAssertionWakeLock()
{
    return std::make_unique<PowerAssertionWakeLock>();
}

} // namespace ulvo
