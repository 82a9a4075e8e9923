/*
 * Gives a test its own session bus and a recording screen saver service on it. The bus is started
 * first, connect then makes named connections to it, and serve exports the service on one of
 * those. Calls reach the service's slots through the event loop, which append them to one list
 * that calls, count and last read.
 */
#include "support/screen_saver_service.h"

#include "support/child_process.h"
#include "support/wait.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDebug>
#include <QObject>

namespace ulvo::test {

PrivateSessionBus::~PrivateSessionBus()
{
    // Connections are closed while the daemon they talk to still runs.
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    stopChild(m_process);
}

bool PrivateSessionBus::start()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address")});
    if (!m_process.waitForStarted(5000)) {
        qWarning() << "PrivateSessionBus: dbus-daemon did not start:" << m_process.errorString();
        return false;
    }
    QByteArray out;
    // The address may come in pieces, so output is gathered until its line is complete or the
    // daemon has quit. Without a newline the address stays empty and start fails.
    waitUntil([&] {
        out += m_process.readAllStandardOutput();
        return out.contains('\n') || m_process.state() == QProcess::NotRunning;
    });
    m_address = QString::fromUtf8(out.left(out.indexOf('\n'))).trimmed();
    if (m_address.isEmpty())
        qWarning() << "PrivateSessionBus: no address from dbus-daemon";
    return !m_address.isEmpty();
}

QString PrivateSessionBus::connect(const QString& name)
{
    m_connections << name;
    // The outcome is not reported here; serve refuses a connection that is not open.
    QDBusConnection::connectToBus(m_address, name);
    return name;
}

QString PrivateSessionBus::connectNowhere(const QString& name)
{
    m_connections << name;
    QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/ulvo-test-bus"), name);
    return name;
}

class FakeScreenSaver::Service : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    std::vector<Call> calls;
    bool silent = false;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        const uint cookie = m_nextCookie++;
        calls.push_back({QStringLiteral("Inhibit"), message().path(), application, reason, cookie});
        // A delayed reply stops Qt from sending the return value. The call is still recorded and
        // uses up its cookie: after a silent 4101 the next call gets 4102.
        if (silent)
            setDelayedReply(true); // and never answered
        return cookie;
    }

    void UnInhibit(uint cookie)
    {
        calls.push_back({QStringLiteral("UnInhibit"), message().path(), {}, {}, cookie});
    }

private:
    uint m_nextCookie = 4101;
};

FakeScreenSaver::FakeScreenSaver()
    : m_service(std::make_unique<Service>())
{
}

// Defined here because the unique_ptr needs the complete Service to delete it.
FakeScreenSaver::~FakeScreenSaver() = default;

bool FakeScreenSaver::serve(const QString& connection, const QStringList& paths)
{
    QDBusConnection bus(connection);
    // Fails too when the name cannot be taken, for example because another connection owns it.
    if (!bus.isConnected() || !bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")))
        return false;
    for (const QString& path : paths)
        if (!bus.registerObject(path, m_service.get(), QDBusConnection::ExportAllSlots))
            return false;
    return true;
}

void FakeScreenSaver::setSilent(bool silent)
{
    m_service->silent = silent;
}

const std::vector<FakeScreenSaver::Call>& FakeScreenSaver::calls() const
{
    return m_service->calls;
}

int FakeScreenSaver::count(const QString& method) const
{
    int n = 0;
    for (const Call& c : calls())
        n += c.method == method ? 1 : 0;
    return n;
}

std::optional<FakeScreenSaver::Call> FakeScreenSaver::last(const QString& method) const
{
    for (auto it = calls().rbegin(); it != calls().rend(); ++it)
        if (it->method == method)
            return *it;
    return std::nullopt;
}

} // namespace ulvo::test

#include "screen_saver_service.moc"
