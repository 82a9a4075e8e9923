/*
 * Turns settings into INI text and back, and reads and replaces the file that holds them. The
 * bytes from readFile() go through Entries::parse(), which undoes the escapes of keys but keeps
 * values encoded; text() decodes a value only when asked, so serialize() writes values nobody set
 * as they were read, typed ones included. replaceFile() writes a complete new file and renames it
 * over the old one on Unix, while removeLeftovers() deletes what interrupted writes left there,
 * with a file lock telling the two apart.
 */
#include "platform/settings_file.h"

#include "base/write_all.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ulvo::settingsfile {

namespace {

// ---- keys: letters, digits and "_-." as they are, "/" inside a group as "\", the rest %XX
// (up to U+00FF) or %UXXXX ----

bool isKeyChar(char16_t u)
{
    // Plain ASCII ranges, because QChar's own letter and digit tests also accept characters that
    // must be escaped here.
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_' || u == u'-' || u == u'.';
}

QByteArray encodeKeyPart(const QString& key)
{
    // "a b/é" becomes "a%20b\%E9", and "€" becomes "%U20AC". The loop goes by UTF-16 units, so a
    // character beyond U+FFFF is written as two %U escapes, which decodeKeyPart() puts side by
    // side again.
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        if (isKeyChar(u))
            out += char(u);
        else if (u == u'/')
            out += '\\';
        else if (u <= 0xFF)
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString decodeKeyPart(const QByteArray& encoded)
{
    const QString text = QString::fromUtf8(encoded);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            out += u'/';
            continue;
        }
        if (c == u'%') {
            const bool wide = i + 1 < text.size() && text.at(i + 1) == u'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            int code = 0;
            // An escape cut short by the end of the text, or with a character that is not a hex
            // digit, is not an error: its "%" is kept as it stands and the rest is read as
            // ordinary text.
            bool ok = from + digits <= text.size();
            for (qsizetype d = 0; ok && d < digits; ++d) {
                const int v = hexDigitValue(text.at(from + d));
                ok = v >= 0;
                code = code * 16 + v;
            }
            if (ok) {
                out += QChar(char16_t(code));
                // Leaves i on the last digit, as the loop adds one. For "%U20AC" at 0, from is 2
                // and digits 4, so i becomes 5 and reading goes on at 6.
                i = from + digits - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// ---- values: a quoted text with C escapes, non-ASCII as UTF-8; a leading "@" marks a typed
// value, so a text that begins with one is written with "@@" ----

bool isHexChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

QByteArray hexEscape(unsigned char b)
{
    // Not padded: byte 1 gives "\x1". The escape therefore has no fixed end, which is why
    // encodeValue() looks at the character after it.
    return "\\x" + QByteArray::number(b, 16);
}

QByteArray encodeValue(const QString& text)
{
    QString marked = text;
    // Tested before the leading "@": the wrapper already protects such a text, and decodeValue()
    // removes only the wrapper, so the "@" must not be doubled as well.
    if (text.contains(QChar(0)))
        marked = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        marked = u'@' + text;
    const QByteArray bytes = marked.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() + 8);
    out += '"';
    // After a numeric escape a hex digit would read as part of it: it is escaped too.
    bool escapeHexDigit = false;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The flag stays set here, since this escape is open-ended too. U+0001 followed by "a1g"
        // gives \x1\x61\x31g: "a" and "1" are escaped, and "g" ends the run.
        if (escapeHexDigit && isHexChar(c)) {
            out += hexEscape(b);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            // Bytes from 0x80 up are parts of UTF-8 sequences and go out unchanged.
            if (b < 0x20 || b == 0x7F) {
                out += hexEscape(b);
                escapeHexDigit = true;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

void appendCodePoint(QByteArray& out, char32_t code)
{
    // Surrogates and numbers past the end of Unicode have no UTF-8 form, so the replacement
    // character stands in for them.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    out += QString::fromUcs4(&code, 1).toUtf8();
}

// The value's text with its quotes and escapes undone; nothing for a typed value other than text.
std::optional<QString> decodeValue(const QByteArray& encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    bool quoted = false;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c == '"') {
            // Quotes are dropped wherever they stand and only switch the meaning of ";": "a;b";c
            // with these quotes gives a;b.
            quoted = !quoted;
            continue;
        }
        if (c == ';' && !quoted)
            break; // a comment follows
        // A backslash at the very end has nothing to escape and is kept as text.
        if (c != '\\' || i + 1 >= encoded.size()) {
            bytes += c;
            continue;
        }
        const char e = encoded.at(++i);
        switch (e) {
        case 'a':
            bytes += '\a';
            break;
        case 'b':
            bytes += '\b';
            break;
        case 'f':
            bytes += '\f';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'v':
            bytes += '\v';
            break;
        case 'x': {
            char32_t code = 0;
            // The bound is tested before each further digit, so code stays far below the 32-bit
            // limit however many digits follow. The number is a code point, not a byte: \xe9 adds
            // the two UTF-8 bytes of "é".
            while (i + 1 < encoded.size() && isHexChar(encoded.at(i + 1)) && code <= 0x10FFFF)
                code = code * 16 + char32_t(hexDigitValue(QChar::fromLatin1(encoded.at(++i))));
            appendCodePoint(bytes, code);
            break;
        }
        default:
            // Octal, which also covers the \0 that encodeValue() writes. For \101 the code goes 1,
            // 8, 65, which is "A".
            if (e >= '0' && e <= '7') {
                char32_t code = char32_t(e - '0');
                while (i + 1 < encoded.size() && encoded.at(i + 1) >= '0' &&
                       encoded.at(i + 1) <= '7' && code <= 0x10FFFF)
                    code = code * 8 + char32_t(encoded.at(++i) - '0');
                appendCodePoint(bytes, code);
            } else {
                bytes += e; // \" \\ \' \? and anything else stand for themselves
            }
        }
    }
    // The "@" marks are looked at only after all escapes are undone, the reverse of the order in
    // encodeValue().
    QString text = QString::fromUtf8(bytes);
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(QStringLiteral("@@")))
        return text.mid(1);
    for (const QString& wrapper : {QStringLiteral("@String("), QStringLiteral("@ByteArray(")}) {
        // "@String(a)" has 10 characters and its wrapper 8, so 10 - 8 - 1 = 1 character is taken.
        if (text.startsWith(wrapper) && text.endsWith(u')'))
            return text.mid(wrapper.size(), text.size() - wrapper.size() - 1);
    }
    return std::nullopt;
}

const QString& generalGroup()
{
    // Stands for keys without a group: parse() turns this section name into no prefix, and
    // serialize() heads its first section with it.
    static const QString general = QStringLiteral("General");
    return general;
}

} // namespace

Entries Entries::parse(const QByteArray& text)
{
    Entries entries;
    QString group;
    // Splitting at line ends is sound for values written here, as encodeValue() writes a line feed
    // as \n. Trimming also takes off the carriage return of CRLF files.
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            // Without a closing bracket the rest of the line is the name. For "[a%20b]" end is 6,
            // so five characters are taken and decoded to "a b".
            group = decodeKeyPart(line.mid(1, end < 0 ? -1 : end - 1));
            if (group == generalGroup())
                group.clear();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Skips lines without "=" and lines with nothing before it. The first "=" is the divider:
        // in a key it is written %3D, while a value may contain more of them.
        if (equals <= 0)
            continue;
        const QString key = decodeKeyPart(line.left(equals).trimmed());
        if (key.isEmpty())
            continue;
        // When a key occurs twice, the later line wins. Key "b\c" in section "a" is stored as
        // "a/b/c".
        entries.m_encoded[group.isEmpty() ? key : group + u'/' + key] =
            line.mid(equals + 1).trimmed();
    }
    return entries;
}

QByteArray Entries::serialize() const
{
    QByteArray top = '[' + generalGroup().toUtf8() + "]\n";
    std::map<QString, QByteArray> groups;
    for (const auto& [key, encoded] : m_encoded) {
        // Only the first slash separates the section: "a/b/c" goes into [a] as "b\c", because
        // encodeKeyPart() turns the remaining slashes into backslashes.
        const qsizetype slash = key.indexOf(u'/');
        if (slash < 0) {
            top += encodeKeyPart(key) + '=' + encoded + '\n';
            continue;
        }
        // Lines are gathered by group first, so that each section gets one header.
        QByteArray& group = groups[key.left(slash)];
        group += encodeKeyPart(key.mid(slash + 1)) + '=' + encoded + '\n';
    }
    for (const auto& [name, lines] : groups)
        top += "\n[" + encodeKeyPart(name) + "]\n" + lines;
    return top;
}

std::optional<QString> Entries::text(const QString& key) const
{
    const auto it = m_encoded.find(key);
    if (it == m_encoded.end())
        return std::nullopt;
    // An absent key and a typed value that is not text both give nothing; the latter stays in the
    // entries and is still written out.
    return decodeValue(it->second);
}

void Entries::setText(const QString& key, const QString& text)
{
    m_encoded[key] = encodeValue(text);
}

bool Entries::remove(const QString& key)
{
    return m_encoded.erase(key) > 0;
}

namespace {

QString tooLargeProblem(qint64 maxBytes)
{
    return QStringLiteral("it is larger than the %1 KiB a settings file may hold")
        .arg(maxBytes / 1024);
}

#ifdef Q_OS_UNIX

// A new file's name: the file's, this mark, six characters of mkstemp and the ending. Only names
// of this form are taken for leftovers (a user's "ulvo-store.ini.partial-backup" is not one).
constexpr const char* kLeftoverMark = ".partial-";
constexpr const char* kLeftoverEnd = ".new";
// Must equal the length of kLeftoverEnd: mkostemps() counts back by it to find the six X, and
// removeLeftovers() to find where the random part ends.
constexpr int kLeftoverEndSize = 4;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes its descriptor on every way out, early returns included. One object per descriptor, as
// each closes what it holds.
struct SettingsFd {
    int fd = -1;
    ~SettingsFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens the file for reading without following a link, nor waiting on a pipe.
int openNoFollow(const QByteArray& path)
{
    // O_NOFOLLOW concerns the last part of the path only; links among its folders are followed.
    return ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

#endif

// The folder, when it is one (not a link to one), for its owner only.
void closeFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    const QByteArray dir = QFile::encodeName(folder);
    // Changes the mode only if the group or others have some permission: 0755 & 077 is 055, so it
    // becomes 0700, while 0700 is left alone. A failed chmod is not reported.
    if (::lstat(dir.constData(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & 077))
        ::chmod(dir.constData(), S_IRWXU);
#else
    const QFileInfo info(folder);
    if (info.isDir() && !info.isSymLink())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
}

} // namespace

ReadResult readFile(const QString& path, qint64 maxBytes)
{
    ReadResult result;
    using Failure = ReadResult::Failure;
    const auto fail = [&result](Failure failure, QString problem) {
        result.status = ReadResult::Status::Failed;
        result.failure = failure;
        result.problem = std::move(problem);
        return result;
    };
#ifdef Q_OS_UNIX
    SettingsFd file{openNoFollow(QFile::encodeName(path))};
    if (file.fd < 0) {
        // Kept at once, before another call can change errno.
        const int error = errno;
        // A missing file is no failure: the result goes back as it was made, without a problem
        // text.
        if (error == ENOENT)
            return result;
        if (error == ELOOP)
            return fail(Failure::Link, QStringLiteral("it is a link to another file"));
        return fail(Failure::Unreadable, errnoText(error));
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked here is the one read below
    // even if the path is given to another meanwhile.
    if (::fstat(file.fd, &info) != 0)
        return fail(Failure::Unreadable, errnoText(errno));
    if (S_ISDIR(info.st_mode))
        return fail(Failure::Folder, QStringLiteral("a folder stands in its place"));
    if (!S_ISREG(info.st_mode))
        return fail(Failure::NotRegular, QStringLiteral("it is not a regular file"));
    if (info.st_size > maxBytes)
        return fail(Failure::TooLarge, tooLargeProblem(maxBytes));
    // Read to one byte past the limit: a file that grew meanwhile is refused as well.
    QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got <= maxBytes) {
        // A 100-byte file gets a 101-byte buffer, so the read after its last byte still has room
        // and returns 0, the end. If the file grew, the buffer doubles up to maxBytes + 1. Inside
        // the loop got is at most maxBytes, so a full buffer can still grow and a read never asks
        // for zero bytes, which would look like the end.
        if (got == bytes.size())
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxBytes + 1));
        const ssize_t n =
            ::read(file.fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        // A signal interrupted the read before any data came; it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(Failure::Unreadable, errnoText(errno));
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes)
        return fail(Failure::TooLarge, tooLargeProblem(maxBytes));
    // Cuts off the part of the buffer that was never filled.
    bytes.truncate(got);
    result.bytes = std::move(bytes);
#else
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone; the second test keeps such
    // a link from passing as a missing file.
    if (!info.exists() && !info.isSymLink())
        return result;
    if (info.isSymLink())
        return fail(Failure::Link, QStringLiteral("it is a link to another file"));
    if (info.isDir())
        return fail(Failure::Folder, QStringLiteral("a folder stands in its place"));
    if (!info.isFile())
        return fail(Failure::NotRegular, QStringLiteral("it is not a regular file"));
    if (info.size() > maxBytes)
        return fail(Failure::TooLarge, tooLargeProblem(maxBytes));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(Failure::Unreadable, f.errorString());
    result.bytes = f.read(maxBytes + 1);
    if (result.bytes.size() > maxBytes)
        return fail(Failure::TooLarge, tooLargeProblem(maxBytes));
#endif
    result.status = ReadResult::Status::Read;
    return result;
}

QString replaceFile(const QString& path, const QByteArray& bytes, qint64 maxBytes)
{
    // Refused before anything on disk is touched. An empty return means success; otherwise it is
    // the problem in words.
    if (bytes.size() > maxBytes)
        return QStringLiteral("the settings would take more than the %1 KiB a settings file may"
                              " hold")
            .arg(maxBytes / 1024);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("its folder cannot be made");
    // Done before the new file is made, and also for a folder that was already there.
    closeFolder(folder);
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(path);
    struct stat info {};
    // A link is neither a folder nor a regular file here, so it passes, and rename() later
    // replaces the link itself, not its target. The read-only test is needed because rename() asks
    // for write permission on the folder, not on the file.
    if (::lstat(target.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return QStringLiteral("a folder stands in its place");
        // Someone made it read-only: it is left as it is.
        if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR))
            return QStringLiteral("it is read-only");
    }
    // A new file of its own (mkstemp makes it 0600 and never opens what already exists), locked
    // until it has its name, so that a start meanwhile does not take it for a leftover.
    QByteArray temporary = target + kLeftoverMark + "XXXXXX" + kLeftoverEnd;
    // Fills in the six X inside temporary, which from here on holds the real name. The new file
    // lies beside the target because rename() cannot cross file systems.
    SettingsFd out{::mkostemps(temporary.data(), kLeftoverEndSize, O_CLOEXEC)};
    if (out.fd < 0)
        return errnoText(errno);
    // Takes errno as an argument, so that its value is fixed before unlink() can change it.
    const auto discard = [&temporary](int error) {
        ::unlink(temporary.constData());
        return errnoText(error);
    };
    // The lock only keeps the clean-up of leftovers away: where locks fail (some network
    // folders), the write goes on without it.
    ::flock(out.fd, LOCK_EX);
    // The data must be on disk before the rename; otherwise a crash could leave the settings' name
    // on an empty or partial file.
    if (!writeAll(out.fd, bytes) || ::fsync(out.fd) != 0)
        return discard(errno);
    // Replaces the old file in one step: a reader finds either the old content or the new,
    // complete.
    if (::rename(temporary.constData(), target.constData()) != 0)
        return discard(errno);
    // The rename itself lasts once the folder is on disk.
    if (const SettingsFd dir{
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        dir.fd >= 0)
        ::fsync(dir.fd);
    return {};
#else
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("a folder stands in its place");
    // QSaveFile would follow the link and write to its target, so the link is removed first.
    if (info.isSymLink())
        QFile::remove(path);
    QSaveFile out(path);
    // The old file is replaced only by commit(), so a failed or short write leaves it as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return {};
#endif
}

void closeToOthers(const QString& path)
{
    closeFolder(QFileInfo(path).absolutePath());
#ifdef Q_OS_UNIX
    struct stat info {};
    const SettingsFd file{openNoFollow(QFile::encodeName(path))};
    // Checks and changes the same open file, whatever happens to the path. A mode of 0644 becomes
    // 0600, since the mask keeps only the owner's bits; a file its owner cannot write is not
    // changed.
    if (file.fd >= 0 && ::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode) &&
        (info.st_mode & S_IWUSR) && (info.st_mode & 077))
        ::fchmod(file.fd, info.st_mode & S_IRWXU);
#else
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink() && (info.permissions() & QFile::WriteOwner))
        QFile::setPermissions(path, info.permissions() & (QFile::ReadOwner | QFile::WriteOwner));
#endif
}

void removeLeftovers(const QString& path)
{
#ifdef Q_OS_UNIX
    const QFileInfo info(path);
    const QByteArray prefix = QFile::encodeName(info.fileName()) + kLeftoverMark;
    DIR* dir = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!dir)
        return;
    // Files are opened and removed relative to this open folder, so both calls act in the folder
    // being listed. The descriptor belongs to dir and is closed with it, so it must not be closed
    // separately.
    const int dirFd = ::dirfd(dir);
    const auto isMkstempChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // The length is tested first, which makes the range of six characters below valid. For
        // "a.ini" the prefix has 14 characters, so only names of 14 + 6 + 4 = 24 can match, such
        // as "a.ini.partial-Ab3xYz.new".
        if (name.size() != prefix.size() + 6 + kLeftoverEndSize || !name.startsWith(prefix) ||
            !name.endsWith(kLeftoverEnd) ||
            !std::all_of(name.begin() + prefix.size(), name.end() - kLeftoverEndSize,
                         isMkstempChar))
            continue;
        const SettingsFd leftover{
            ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        struct stat st {};
        // Leaves alone links, things that are not regular files, and files of other users.
        if (leftover.fd < 0 || ::fstat(leftover.fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        // A writer holds its file locked until it renames it.
        if (::flock(leftover.fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name.constData(), 0);
    }
    ::closedir(dir);
#else
    Q_UNUSED(path);
#endif
}

} // namespace ulvo::settingsfile
