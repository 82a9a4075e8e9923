/*
 * Asks the session's screen saver service over D-Bus to stay away while the lock is on, and gives
 * the cookie back once it is off. setEnabled() starts inhibit(), whose answer comes later through
 * the event loop and either stores the cookie or, when the lock went off meanwhile, passes it to
 * uninhibit(). m_asking and m_cookie together keep it to one Inhibit in flight or one cookie held.
 * After a failure only the wanted state m_on remains, and the next switch off and on asks again.
 */
#include "platform/screen_saver_wake_lock.h"

#include "base/logging.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <array>

namespace ulvo {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
// The freedesktop path first; older KDE sessions serve only the short one.
const std::array<QString, 2> kPaths = {QStringLiteral("/org/freedesktop/ScreenSaver"),
                                       QStringLiteral("/ScreenSaver")};

void console(const QString& what, const QDBusError& error)
{
    // A local service's text, but still bounded.
    qCInfo(lcPlatform).noquote() << QStringLiteral("Screen saver not held off: %1 (%2: %3)")
                                        .arg(what, error.name().left(100),
                                             error.message().left(200));
}

QDBusConnection busNamed(const QString& name)
{
    return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}

bool noSuchObject(const QDBusError& error)
{
    // Any of the three can be the answer to a path that is not served. Other errors, such as a
    // timeout, do not lead to the second path.
    return error.type() == QDBusError::UnknownObject || error.type() == QDBusError::UnknownMethod ||
           error.type() == QDBusError::UnknownInterface;
}

} // namespace

QString ScreenSaverWakeLock::reason()
{
    return QStringLiteral("A live class is playing");
}

ScreenSaverWakeLock::ScreenSaverWakeLock(QString busConnection, std::chrono::milliseconds timeout)
    : m_busConnection(std::move(busConnection))
    , m_timeout(timeout)
{
}

ScreenSaverWakeLock::~ScreenSaverWakeLock()
{
    if (!m_cookie)
        return;
    // Sent without waiting for the answer.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, m_cookiePath, kService,
                                                       QStringLiteral("UnInhibit"));
    call << *m_cookie;
    busNamed(m_busConnection).send(call);
}

void ScreenSaverWakeLock::setEnabled(bool on)
{
    // Calls do not nest: after two calls with true, one with false releases the lock.
    if (on == m_on)
        return;
    m_on = on;
    if (on) {
        // Switched off and on again before the answer, m_asking is still true: no second Inhibit
        // goes out, and the pending answer's cookie is kept.
        if (!m_asking && !m_cookie)
            inhibit(0);
    } else if (m_cookie) {
        uninhibit(m_cookiePath, *m_cookie);
        // Dropped before UnInhibit is answered, so switching on again at once asks for a new
        // cookie.
        m_cookie.reset();
    }
    // Switched off while asking: the answer's cookie is given back when it comes.
}

void ScreenSaverWakeLock::inhibit(int pathIndex)
{
    QDBusConnection bus = busNamed(m_busConnection);
    if (!bus.isConnected()) {
        qCInfo(lcPlatform).noquote() << "Screen saver not held off: no session bus";
        return;
    }
    const QString path = kPaths[pathIndex];
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, path, kService, QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << reason();
    m_asking = true;
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, static_cast<int>(m_timeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, pathIndex, path](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                m_asking = false;
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError()) {
                    // With two paths, an unknown object at index 0 leads to inhibit(1); at index 1
                    // the test 2 < 2 fails and the error is logged.
                    if (noSuchObject(reply.error()) && pathIndex + 1 < int(kPaths.size())) {
                        if (m_on)
                            inhibit(pathIndex + 1);
                        return;
                    }
                    console(QStringLiteral("Inhibit failed"), reply.error());
                    return;
                }
                if (m_on) {
                    m_cookie = reply.value();
                    // The cookie must go back to the object that gave it.
                    m_cookiePath = path;
                } else {
                    uninhibit(path, reply.value());
                }
            });
}

void ScreenSaverWakeLock::uninhibit(const QString& path, uint cookie)
{
    QDBusConnection bus = busNamed(m_busConnection);
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, path, kService, QStringLiteral("UnInhibit"));
    call << cookie;
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, static_cast<int>(m_timeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError())
            console(QStringLiteral("UnInhibit failed"), w->error());
    });
}

} // namespace ulvo
