#include "platform/key_value_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

namespace ulvo {

std::unique_ptr<KeyValueStore> KeyValueStore::createDefault()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return std::make_unique<SettingsKeyValueStore>(dir + QStringLiteral("/ulvo-store.ini"));
}

SettingsKeyValueStore::SettingsKeyValueStore(QString filePath)
    : m_path(std::move(filePath))
{
    // A file left readable by others (an older version's, or copied in) is closed at once, not
    // at the next write.
    const QFileInfo info(m_path);
    if (info.exists()) {
        QFile::setPermissions(info.absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void SettingsKeyValueStore::ensurePrivate() const
{
    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(info.absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!info.exists()) {
        QFile f(m_path);
        f.open(QIODevice::WriteOnly);
    }
    // Qt keeps the mode of an existing file when it rewrites it.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

std::optional<QString> SettingsKeyValueStore::value(const QString& key) const
{
    if (!QFileInfo::exists(m_path))
        return std::nullopt;
    QSettings settings(m_path, QSettings::IniFormat);
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

void SettingsKeyValueStore::setValue(const QString& key, const QString& text)
{
    ensurePrivate();
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(key, text);
    settings.sync();
}

void SettingsKeyValueStore::remove(const QString& key)
{
    if (!QFileInfo::exists(m_path))
        return;
    ensurePrivate();
    QSettings settings(m_path, QSettings::IniFormat);
    settings.remove(key);
    settings.sync();
}

std::optional<QString> MemoryKeyValueStore::value(const QString& key) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return *it;
}

void MemoryKeyValueStore::setValue(const QString& key, const QString& text)
{
    m_values.insert(key, text);
}

void MemoryKeyValueStore::remove(const QString& key)
{
    m_values.remove(key);
}

} // namespace ulvo
