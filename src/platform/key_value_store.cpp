#include "platform/key_value_store.h"

#include "base/logging.h"
#include "platform/settings_file.h"

#include <QDebug>
#include <QStandardPaths>

#include <utility>

namespace ulvo {

namespace {

std::function<void()>& troubleHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void setKeyValueTroubleHandler(std::function<void()> handler)
{
    troubleHandler() = std::move(handler);
}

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
    settingsfile::closeToOthers(m_path);
}

void SettingsKeyValueStore::complain(const QString& line) const
{
    if (m_told)
        return;
    m_told = true;
    qCWarning(lcStorage).noquote() << line;
    if (const auto& handler = troubleHandler())
        handler();
}

std::optional<QString> SettingsKeyValueStore::value(const QString& key) const
{
    const settingsfile::ReadResult file = settingsfile::readFile(m_path);
    if (file.status == settingsfile::ReadResult::Status::Failed) {
        complain(QStringLiteral("The settings file %1 could not be read (%2): the client goes on"
                                " without what it keeps there.")
                     .arg(m_path, file.problem));
        return std::nullopt;
    }
    return settingsfile::Entries::parse(file.bytes).text(key);
}

void SettingsKeyValueStore::setValue(const QString& key, const QString& text)
{
    // What cannot be read is replaced: a damaged file or a link in its place.
    const settingsfile::ReadResult file = settingsfile::readFile(m_path);
    settingsfile::Entries entries = file.status == settingsfile::ReadResult::Status::Read
                                        ? settingsfile::Entries::parse(file.bytes)
                                        : settingsfile::Entries();
    entries.setText(key, text);
    const QString problem = settingsfile::replaceFile(m_path, entries.serialize());
    if (!problem.isEmpty())
        complain(QStringLiteral("Your settings could not be saved to %1 (%2): they last until the"
                                " client quits.")
                     .arg(m_path, problem));
}

void SettingsKeyValueStore::remove(const QString& key)
{
    const settingsfile::ReadResult file = settingsfile::readFile(m_path);
    if (file.status == settingsfile::ReadResult::Status::Absent)
        return;
    if (file.status == settingsfile::ReadResult::Status::Failed) {
        complain(QStringLiteral("The settings file %1 could not be read (%2): nothing was removed"
                                " from it.")
                     .arg(m_path, file.problem));
        return;
    }
    settingsfile::Entries entries = settingsfile::Entries::parse(file.bytes);
    if (!entries.remove(key))
        return;
    const QString problem = settingsfile::replaceFile(m_path, entries.serialize());
    if (!problem.isEmpty())
        complain(
            QStringLiteral("Your settings could not be saved to %1 (%2).").arg(m_path, problem));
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
