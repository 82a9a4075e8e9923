#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace ulvo::test {

// A session bus of the test's own (dbus-daemon in a child process, stopped by its pid), so that
// no test reaches the desktop's bus.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Starts the daemon and waits for its address; false (with a console line) otherwise.
    bool start();
    const QString& address() const { return m_address; }
    // Makes a D-Bus connection of its own to the bus, as another process would have, and
    // returns its name.
    QString connect(const QString& name);
    // Makes a connection by that name to a bus that does not exist.
    QString connectNowhere(const QString& name);

private:
    QProcess m_process;
    QString m_address;
    QStringList m_connections;
};

// org.freedesktop.ScreenSaver as a desktop session serves it, recording every call.
class FakeScreenSaver {
public:
    struct Call {
        QString method; // "Inhibit" or "UnInhibit"
        QString path;
        QString application; // Inhibit's
        QString reason;      // Inhibit's
        uint cookie = 0;     // given by Inhibit, or given back by UnInhibit
    };

    FakeScreenSaver();
    ~FakeScreenSaver();

    // Takes the service's name on the named connection and serves at each path.
    bool serve(const QString& connection, const QStringList& paths);
    // Inhibit calls are left unanswered while set.
    void setSilent(bool silent);

    const std::vector<Call>& calls() const;
    int count(const QString& method) const;
    std::optional<Call> last(const QString& method) const;

private:
    class Service;
    std::unique_ptr<Service> m_service;
};

} // namespace ulvo::test
