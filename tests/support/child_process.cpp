/*
 * Signals a child by its pid and lets QProcess collect it; the pid is read before waiting because
 * QProcess reports 0 once the child is gone.
 */
#include "support/child_process.h"

#include <csignal>

namespace ulvo::test {

void stopChild(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!process.waitForFinished(5000) && pid > 0) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        process.waitForFinished(5000);
    }
}

} // namespace ulvo::test
