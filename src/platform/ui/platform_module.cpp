#include "platform/ui/platform_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace ulvo {

QStringList platformModulePaths(const QString& name)
{
    const QString file = name + QStringLiteral(ULVO_PLATFORM_MODULE_SUFFIX);
    QStringList paths{QDir(QCoreApplication::applicationDirPath()).filePath(file)};
    const QString built = QDir(QStringLiteral(ULVO_PLATFORM_MODULE_BUILD_DIR)).filePath(file);
    if (!paths.contains(built))
        paths << built;
    return paths;
}

QObject* loadPlatformModule(const QString& name)
{
    // Tried once per run: a module is never unloaded, and one that failed is not tried again.
    static QHash<QString, QObject*> loaded;
    if (auto it = loaded.constFind(name); it != loaded.constEnd())
        return it.value();
    QObject*& module = loaded[name];
    QStringList errors;
    for (const QString& path : platformModulePaths(name)) {
        if (!QFileInfo::exists(path))
            continue;
        auto* loader = new QPluginLoader(path, QCoreApplication::instance());
        module = loader->instance();
        if (module)
            return module;
        errors << loader->errorString();
        delete loader;
    }
    if (errors.isEmpty())
        errors << QStringLiteral("not found at %1").arg(platformModulePaths(name).join(u", "));
    qWarning().noquote() << "Module" << name << "unavailable:" << errors.join(u"; ");
    return nullptr;
}

} // namespace ulvo
