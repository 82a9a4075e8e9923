#pragma once

#include <chrono>
#include <functional>

namespace ulvo::test {

// The longest a test waits for something that must happen. Only a broken test reaches it.
inline constexpr std::chrono::milliseconds kWaitCap{10000};

// How long a test runs the event loop to show that something does not happen: long enough for
// a queued event or a reply on 127.0.0.1 to arrive.
inline constexpr std::chrono::milliseconds kQuietInterval{250};

// Runs the event loop until `done` holds or `cap` passed; true when it held.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds cap = kWaitCap);
inline bool waitUntil(const std::function<bool()>& done, int capMs)
{
    return waitUntil(done, std::chrono::milliseconds(capMs));
}

// Runs the event loop for `interval`; true when `holds` held all along (it returns at once when
// it stops holding). For checks that something did not happen.
bool holdsFor(const std::function<bool()>& holds,
              std::chrono::milliseconds interval = kQuietInterval);

} // namespace ulvo::test
