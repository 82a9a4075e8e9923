#pragma once

#include <QProcess>

namespace ulvo::test {

// Stops a child the test started, by its pid: SIGTERM, up to 5 s for it to go, then SIGKILL.
void stopChild(QProcess& process);

} // namespace ulvo::test
