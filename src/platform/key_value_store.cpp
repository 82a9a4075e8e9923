#include "platform/key_value_store.h"

#include "base/logging.h"
#include "platform/settings_file.h"

#include <QDebug>
#include <QStandardPaths>

#include <utility>

namespace ulvo {

namespace {

std::function<void(KeyValueTrouble)>& troubleHandler()
{
    static std::function<void(KeyValueTrouble)> handler;
    return handler;
}

} // namespace

void setKeyValueTroubleHandler(std::function<void(KeyValueTrouble)> handler)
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
    // at the next write; what a crash left of a write goes (it holds the profile too).
    settingsfile::closeToOthers(m_path);
    settingsfile::removeLeftovers(m_path);
}

void SettingsKeyValueStore::complain(bool reading, const QString& line) const
{
    bool& told = reading ? m_toldRead : m_toldWrite;
    if (told)
        return;
    told = true;
    qCWarning(lcStorage).noquote() << line;
    if (const auto& handler = troubleHandler())
        handler(reading ? KeyValueTrouble::Read : KeyValueTrouble::Write);
}

std::optional<QString> SettingsKeyValueStore::value(const QString& key) const
{
    // What this run read or wrote stays as it was, whatever happens to the file meanwhile: a
    // file made unreadable after sign-in does not sign the user out.
    if (const auto known = m_known.find(key); known != m_known.end())
        return known->second;
    const settingsfile::ReadResult file = settingsfile::readFile(m_path);
    if (file.status == settingsfile::ReadResult::Status::Failed) {
        complain(true, QStringLiteral("The settings file %1 could not be read (%2): the client"
                                      " goes on without what it keeps there.")
                           .arg(m_path, file.problem));
        return std::nullopt;
    }
    std::optional<QString> text = settingsfile::Entries::parse(file.bytes).text(key);
    m_known[key] = text;
    return text;
}

void SettingsKeyValueStore::setValue(const QString& key, const QString& text)
{
    m_known[key] = text;
    m_unsaved[key] = text;
    save();
}

void SettingsKeyValueStore::remove(const QString& key)
{
    m_known[key] = std::nullopt;
    m_unsaved[key] = std::nullopt;
    save();
}

// Writes what is unsaved into the file. What cannot be read is replaced only when it holds
// nothing of the user's (a link, a pipe); what cannot be written stays unsaved and lasts in
// memory for the run.
void SettingsKeyValueStore::save()
{
    const settingsfile::ReadResult file = settingsfile::readFile(m_path);
    QString problem;
    if (file.status == settingsfile::ReadResult::Status::Failed && !file.replaceable()) {
        problem = file.failure == settingsfile::ReadResult::Failure::Folder
                      ? file.problem
                      : QStringLiteral("it could not be read: %1").arg(file.problem);
    } else {
        settingsfile::Entries entries = file.status == settingsfile::ReadResult::Status::Read
                                            ? settingsfile::Entries::parse(file.bytes)
                                            : settingsfile::Entries();
        bool changed = false;
        for (const auto& [key, text] : m_unsaved) {
            if (!text)
                changed = entries.remove(key) || changed;
            else if (entries.text(key) != text) {
                entries.setText(key, *text);
                changed = true;
            }
        }
        if (changed)
            problem = settingsfile::replaceFile(m_path, entries.serialize());
    }
    if (problem.isEmpty()) {
        m_unsaved.clear();
        return;
    }
    complain(false, QStringLiteral("Your settings could not be saved to %1 (%2): they last until"
                                   " the client quits.")
                        .arg(m_path, problem));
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
