#pragma once

#include <QHash>
#include <QString>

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

// The real store: one settings file. Created with mode 0600 in a 0700 folder; an existing file
// and its folder are given those modes when the store is made (at start).
class SettingsKeyValueStore : public KeyValueStore {
public:
    explicit SettingsKeyValueStore(QString filePath);
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& text) override;
    void remove(const QString& key) override;

    const QString& filePath() const { return m_path; }

private:
    void ensurePrivate() const;
    QString m_path;
};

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
