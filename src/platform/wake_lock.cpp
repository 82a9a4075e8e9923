/*
 * Picks at build time which wake lock createDefault makes, the screen saver service macro being
 * tested before the macOS platform check.
 */
#include "platform/wake_lock.h"

#ifdef ULVO_HAVE_SCREEN_SAVER_DBUS
#include "platform/screen_saver_wake_lock.h"
#endif

namespace ulvo {

std::unique_ptr<WakeLock> WakeLock::createDefault()
{
#if defined(ULVO_HAVE_SCREEN_SAVER_DBUS)
    return std::make_unique<ScreenSaverWakeLock>();
#elif defined(__APPLE__)
    return createPowerAssertionWakeLock();
#else
    return std::make_unique<DesktopWakeLock>();
#endif
}

} // namespace ulvo
