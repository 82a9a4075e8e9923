#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace ulvo {

// A persistent store of texts by key, kept between runs.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& text) = 0;
    virtual void remove(const QString& key) = 0;

    // A settings file in the user's configuration folder that only the user can read.
    static std::unique_ptr<KeyValueStore> createDefault();
};

// The real store: one settings file, in the INI form earlier versions wrote with QSettings (it
// reads theirs, and they read its). It is read only when it is a regular file of at most
// settingsfile::kMaxBytes, never through a link, and written by replacing it with a new file
// (mode 0600, in a 0700 folder), never through a link either; an existing file (unless read-only)
// and its folder lose the group's and others' permissions when the store is made (at start), and
// the new files of writes a crash interrupted are removed. What the run has read or written lasts
// in memory for the run, whatever happens to the file meanwhile. A file that cannot be read leaves
// the store without what it holds; a write that cannot be made (a folder, a read-only file, one
// that cannot be read or one too large in its place) leaves the file as it is. The store says
// each once on the console and tells the trouble handler, and the client goes on.
class SettingsKeyValueStore : public KeyValueStore {
public:
    explicit SettingsKeyValueStore(QString filePath);
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& text) override;
    void remove(const QString& key) override;

    const QString& filePath() const { return m_path; }

private:
    void save();
    void complain(bool reading, const QString& line) const;
    QString m_path;
    // What the run has read or written, by key: the text, or nothing for an absent key.
    mutable std::map<QString, std::optional<QString>> m_known;
    // What could not be written yet, by key: the text, or nothing for a removed key.
    std::map<QString, std::optional<QString>> m_unsaved;
    mutable bool m_toldRead = false;
    mutable bool m_toldWrite = false;
};

enum class KeyValueTrouble { Read, Write };

// Told, once per store and kind, after the store's console line, when its file could not be read
// or written; the application shows the user a warning. Set at start; empty: nobody is told.
void setKeyValueTroubleHandler(std::function<void(KeyValueTrouble)> handler);

// Keeps everything in memory: for tests and for runs that must leave no trace.
class MemoryKeyValueStore : public KeyValueStore {
public:
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& text) override;
    void remove(const QString& key) override;

private:
    QHash<QString, QString> m_values;
};

} // namespace ulvo
