// A Qt generic plugin that the installed client's test loads into it (QT_QPA_GENERIC_PLUGINS).
// When a widget of the class in ULVO_PROBE_WIDGET (or one inside it) is first painted, it writes
// "screen <class>" to the descriptor in ULVO_PROBE_FD, then "mapped <path>" for each of the
// client's own modules in the process, the desktop entry it names and the sides of its window
// icon, and quits the application.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QIcon>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

void tell(const QByteArray& line)
{
    const int fd = qEnvironmentVariableIntValue("ULVO_PROBE_FD");
    if (fd <= 0)
        return;
    const QByteArray out = line + '\n';
    [[maybe_unused]] const auto written = ::write(fd, out.constData(), out.size());
}

// The files of the process's mappings whose names start with "ulvo_".
QList<QByteArray> mappedModules()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> out;
    QSet<QByteArray> seen;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        if (name.startsWith("ulvo_") && !seen.contains(path)) {
            seen.insert(path);
            out << path;
        }
    }
    return out;
}

class Probe : public QObject {
public:
    Probe()
        : m_widgetClass(qgetenv("ULVO_PROBE_WIDGET"))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            within(static_cast<QWidget*>(watched))) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                tell("screen " + m_widgetClass);
                for (const QByteArray& path : mappedModules())
                    tell("mapped " + path);
                tell("desktop entry " + QGuiApplication::desktopFileName().toUtf8());
                const QIcon icon = QGuiApplication::windowIcon();
                tell("icon " + QByteArray::number(icon.pixmap(QSize(64, 64)).width()) + ' ' +
                     QByteArray::number(icon.pixmap(QSize(64, 64)).height()));
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool within(const QWidget* widget) const
    {
        for (; widget; widget = widget->parentWidget())
            if (widget->inherits(m_widgetClass.constData()))
                return true;
        return false;
    }

    QByteArray m_widgetClass;
    bool m_seen = false;
};

} // namespace

class InstallProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "install_probe.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        auto* probe = new Probe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "install_probe.moc"
