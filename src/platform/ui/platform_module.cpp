/*
 * Turns a module name into a plugin object that lives as long as the client. loadPlatformModule
 * asks platformModulePaths where the file should be, tries it through QPluginLoader and records
 * the outcome, object or null, in a table it consults first on later calls. When it yields null,
 * moduleMissingNotice supplies the label to show instead.
 */
#include "platform/ui/platform_module.h"

#include "base/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPluginLoader>

namespace ulvo {

QStringList platformModulePaths(const QString& name)
{
    const QString file = name + QStringLiteral(ULVO_PLATFORM_MODULE_SUFFIX);
    const QDir programs(QCoreApplication::applicationDirPath());
#ifdef Q_OS_MACOS
    // Inside an app bundle: Contents/MacOS holds the executable, Contents/PlugIns the modules.
    if (programs.dirName() == QLatin1String("MacOS") &&
        QFileInfo::exists(programs.filePath(QStringLiteral("../Info.plist"))))
        return {QDir::cleanPath(programs.filePath(QStringLiteral("../PlugIns/") + file))};
#endif
    // cleanPath folds the step up: a program in /opt/ulvo/bin looks in /opt/ulvo plus the module
    // folder, whatever the working directory is.
    return {QDir::cleanPath(
        programs.filePath(QStringLiteral("../" ULVO_PLATFORM_MODULE_DIR "/") + file))};
}

QObject* loadPlatformModule(const QString& name)
{
    // Tried once per run: a module is never unloaded, and one that failed is not tried again.
    static QHash<QString, QObject*> loaded;
    if (auto it = loaded.constFind(name); it != loaded.constEnd())
        return it.value();
    // operator[] adds a null entry before the attempt, which is how a failure is remembered too.
    QObject*& module = loaded[name];
    QStringList errors;
    for (const QString& path : platformModulePaths(name)) {
        if (!QFileInfo::exists(path))
            continue;
        auto* loader = new QPluginLoader(path, QCoreApplication::instance());
        module = loader->instance();
        if (module) {
            qCDebug(lcPlatform).noquote() << "Module" << name << "loaded from" << path;
            return module;
        }
        errors << loader->errorString();
        delete loader;
    }
    // Empty only when no candidate file existed, since a file that fails to load adds its own
    // error.
    if (errors.isEmpty())
        errors << QStringLiteral("not found at %1").arg(platformModulePaths(name).join(u", "));
    qCWarning(lcPlatform).noquote() << "Module" << name << "unavailable:" << errors.join(u"; ");
    return nullptr;
}

QLabel* moduleMissingNotice(QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(kModuleMissingMessage), parent);
    label->setObjectName(QStringLiteral("ModuleMissing"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace ulvo
