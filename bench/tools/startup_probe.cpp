// A Qt generic plugin that the start-up benchmark loads into the process it measures (the client
// or the bare window) through QT_QPA_GENERIC_PLUGINS. It writes "painted" to the descriptor in
// ULVO_PROBE_FD once the first frame is drawn (of a widget of class ULVO_PROBE_WIDGET or one inside
// it, when given), then, after ULVO_PROBE_IDLE_MS of idling, the process's resident memory in KiB,
// and quits the application.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    const int fd = qEnvironmentVariableIntValue("ULVO_PROBE_FD");
    if (fd <= 0)
        return;
    const QByteArray out = line + '\n';
    [[maybe_unused]] const auto written = ::write(fd, out.constData(), out.size());
}

QByteArray residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "0";
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return "0";
}

class Probe : public QObject {
public:
    Probe()
        : m_widgetClass(qgetenv("ULVO_PROBE_WIDGET"))
        , m_idleMs(qEnvironmentVariableIsSet("ULVO_PROBE_IDLE_MS")
                       ? qEnvironmentVariableIntValue("ULVO_PROBE_IDLE_MS")
                       : 1000)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            (m_widgetClass.isEmpty() || within(static_cast<QWidget*>(watched)))) {
            m_painted = true;
            // Once this paint is over and its frame handed to the window system.
            QTimer::singleShot(0, this, [this] {
                say("painted");
                QTimer::singleShot(m_idleMs, this, [] {
                    say("rss " + residentKiB());
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The widget of that class or one inside it: a screen covered by its children's opaque
    // backgrounds is drawn by them alone.
    bool within(const QWidget* widget) const
    {
        for (; widget; widget = widget->parentWidget())
            if (widget->inherits(m_widgetClass.constData()))
                return true;
        return false;
    }

    QByteArray m_widgetClass;
    int m_idleMs;
    bool m_painted = false;
};

} // namespace

class StartupProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup_probe.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        auto* probe = new Probe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "startup_probe.moc"
