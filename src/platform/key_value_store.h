#pragma once

#include <QHash>
#include <QString>

#include <functional>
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
// (mode 0600, in a 0700 folder), never through a link either; an existing file and its folder
// lose the group's and others' permissions when the store is made (at start). A file that
// cannot be read or written leaves the store empty or the write undone: the store says so once
// on the console and tells the trouble handler, and the client goes on.
class SettingsKeyValueStore : public KeyValueStore {
public:
    explicit SettingsKeyValueStore(QString filePath);
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& text) override;
    void remove(const QString& key) override;

    const QString& filePath() const { return m_path; }

private:
    void complain(const QString& line) const;
    QString m_path;
    mutable bool m_told = false;
};

// Told, once per store, after the store's console line, when its file could not be read or
// written; the application shows the user a warning. Set at start; empty: nobody is told.
void setKeyValueTroubleHandler(std::function<void()> handler);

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
