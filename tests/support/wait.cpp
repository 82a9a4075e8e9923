/*
 * Both waits rest on QTest::qWaitFor, which keeps handling events.
 */
#include "support/wait.h"

#include <QTest>

namespace ulvo::test {

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds cap)
{
    return QTest::qWaitFor(done, static_cast<int>(cap.count()));
}

bool holdsFor(const std::function<bool()>& holds, std::chrono::milliseconds interval)
{
    // Waits for the opposite, so running out of time means success.
    return !QTest::qWaitFor([&holds] { return !holds(); }, static_cast<int>(interval.count()));
}

} // namespace ulvo::test
