#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace ulvo::settingsfile {

// The largest settings file read or written. What the client keeps (the profile, a few emojis)
// takes a few kilobytes; anything near this is damage.
inline constexpr qint64 kMaxBytes = 1024 * 1024;

// The entries of a settings file in the INI form of QSettings, which earlier versions wrote: the
// top-level keys under [General], a key "group/key" under [group]. Values stay encoded as they
// stand in the file until asked for, so that entries the client does not know are kept as they
// were when the file is written again.
class Entries {
public:
    static Entries parse(const QByteArray& text);
    QByteArray serialize() const;

    // The entry as text; nothing when it is absent or holds something other than text.
    std::optional<QString> text(const QString& key) const;
    void setText(const QString& key, const QString& text);
    // False when there was no such entry.
    bool remove(const QString& key);

private:
    std::map<QString, QByteArray> m_encoded;
};

struct ReadResult {
    enum class Status { Absent, Read, Failed };
    // What stood in the file's place when it failed. A link or a pipe holds nothing of the
    // user's settings and may be replaced; a folder, a file too large or one that could not be
    // read (permission, I/O) may hold them and is left as it is.
    enum class Failure { None, Link, Folder, TooLarge, NotRegular, Unreadable };
    Status status = Status::Absent;
    Failure failure = Failure::None;
    QByteArray bytes;
    QString problem; // why it failed, for the console

    bool replaceable() const
    {
        return status != Status::Failed || failure == Failure::Link ||
               failure == Failure::NotRegular;
    }
};

// The file's bytes, read only when it is a regular file of at most `maxBytes`: a link, a folder
// or a pipe in its place, or a larger file, fails at once without reading it.
ReadResult readFile(const QString& path, qint64 maxBytes = kMaxBytes);

// Replaces the file at `path` with `bytes`: written in full to a new file beside it (mode 0600,
// locked while it is written), then renamed over it, so that a link in its place is replaced, never
// followed, and a reader sees the old file or the new one. Refuses a folder or a read-only file in
// its place, and more than `maxBytes`. Returns why it failed, or empty.
QString replaceFile(const QString& path, const QByteArray& bytes, qint64 maxBytes = kMaxBytes);

// Takes the group's and others' permissions from the file (never through a link) and its folder.
// A read-only file keeps its mode: someone made it so.
void closeToOthers(const QString& path);

// Removes what interrupted writes of replaceFile left beside the file: the writer's own new files
// (by their name, owned by the user, regular), unless a writer still holds one.
void removeLeftovers(const QString& path);

} // namespace ulvo::settingsfile
