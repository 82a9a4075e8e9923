#include "base/logging.h"

#include "base/build_settings.h"
#include "base/write_all.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <mutex>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ulvo {

namespace logging {

namespace {

constexpr auto kHidden = "[hidden]";
constexpr qsizetype kLongestSecretKept = 4096;
constexpr qsizetype kSecretsKept = 32;
// A line longer than this is cut: a whole answer body has no place in a log.
constexpr qsizetype kLongestLine = 8192;

// Names of fields, parameters and headers whose values are credentials.
constexpr auto kSecretName = "[A-Za-z0-9_.-]*(?:token|password|passwd|secret|key|auth)"
                             "[A-Za-z0-9_.-]*";

struct SecretPatterns {
    QRegularExpression header{
        QStringLiteral(
            R"(\b((?:proxy-)?authorization\s*[:=]\s*)(?:(?:bearer|basic|token)\s+)?[^\s,;]+)"),
        QRegularExpression::CaseInsensitiveOption};
    QRegularExpression bearer{QStringLiteral(R"(\b(bearer|basic)\s+(?!\[hidden\])[^\s,;"']+)"),
                              QRegularExpression::CaseInsensitiveOption};
    // "name": "value", 'name': 'value' and ("name", "value"), as JSON and Qt's debug forms
    // write them.
    QRegularExpression quoted{QStringLiteral(R"((["'])()") + QLatin1String(kSecretName) +
                                  QStringLiteral(R"()\1(\s*[:,]\s*)(["'])(?:\\.|(?!\4).)*\4)"),
                              QRegularExpression::CaseInsensitiveOption};
    // name=value in addresses and forms.
    QRegularExpression assigned{QStringLiteral(R"(\b()") + QLatin1String(kSecretName) +
                                    QStringLiteral(R"()=(?!\[hidden\])[^&\s"',;]+)"),
                                QRegularExpression::CaseInsensitiveOption};
};

// One set per thread: messages come from Qt's own threads too.
const SecretPatterns& patterns()
{
    thread_local const SecretPatterns p;
    return p;
}

std::mutex g_secretsMutex;
QStringList g_secrets;

struct Handler {
    std::mutex mutex;
    std::unique_ptr<LogFile> file;
    QtMessageHandler previous = nullptr;
};

Handler& handler()
{
    static Handler h;
    return h;
}

thread_local bool t_inHandler = false;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Handler& h = handler();
    // A message raised while one is written (the file failing) goes to the console only.
    if (t_inHandler) {
        if (h.previous)
            h.previous(type, context, text);
        return;
    }
    t_inHandler = true;
    const QString clean = oneLine(withoutSecrets(text));
    {
        std::lock_guard lock(h.mutex);
        if (h.file)
            h.file->append(formatLine(type, context.category, clean));
    }
    if (h.previous)
        h.previous(type, context, clean);
    t_inHandler = false;
}

} // namespace

QString oneLine(const QString& text)
{
    // Control characters, the line and paragraph separators and the marks that turn the
    // direction of what follows.
    const auto escaped = [](char16_t u) {
        return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 ||
               (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    };
    if (std::none_of(text.begin(), text.end(), [&](QChar c) { return escaped(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!escaped(u))
            out += c;
        else if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u <= 0xFF)
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString withoutSecrets(const QString& text)
{
    QString out = text;
    {
        std::lock_guard lock(g_secretsMutex);
        for (const QString& secret : std::as_const(g_secrets))
            out.replace(secret, QLatin1String(kHidden));
    }
    const SecretPatterns& p = patterns();
    out.replace(p.header, QStringLiteral("\\1[hidden]"));
    out.replace(p.bearer, QStringLiteral("\\1 [hidden]"));
    out.replace(p.quoted, QStringLiteral("\\1\\2\\1\\3\\4[hidden]\\4"));
    out.replace(p.assigned, QStringLiteral("\\1=[hidden]"));
    return out;
}

void forgetInLogs(const QString& secret)
{
    if (secret.size() < 6 || secret.size() > kLongestSecretKept)
        return;
    std::lock_guard lock(g_secretsMutex);
    if (g_secrets.contains(secret))
        return;
    if (g_secrets.size() >= kSecretsKept)
        g_secrets.removeFirst();
    g_secrets << secret;
    // Longer ones first, so that a secret holding a shorter one is hidden whole.
    std::stable_sort(g_secrets.begin(), g_secrets.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

// The line as the file takes it: one line, cut to its bound, with its newline. Even a long line
// leaves room for the newer half of what was there.
QByteArray LogFile::fileLine(const QString& line) const
{
    QByteArray bytes = oneLine(line).left(kLongestLine).toUtf8();
    bytes.truncate(static_cast<qsizetype>(m_limit / 2) - 1);
    bytes += '\n';
    return bytes;
}

LogFile::LogFile(QString path, std::int64_t limit)
    : m_path(std::move(path))
    , m_limit(std::max<std::int64_t>(limit, 256))
{
}

LogFile::~LogFile()
{
    close();
}

void LogFile::close()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
    m_fd = -1;
    m_size = -1;
}

#ifdef Q_OS_UNIX

namespace {

// The folder's descriptor, made 0700 when new; -1 when it cannot be had or is not a folder of its
// own (a link to one, say).
int openLogFolder(const QString& folder, bool& notAFolder)
{
    const QByteArray dir = QFile::encodeName(folder);
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(dir.constData(), flags);
    if (fd < 0 && errno == ENOENT) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        ::mkdir(dir.constData(), S_IRWXU);
        fd = ::open(dir.constData(), flags);
    }
    // ELOOP for a link, ENOTDIR for a file or a link to one.
    notAFolder = fd < 0 && (errno == ELOOP || errno == ENOTDIR);
    return fd;
}

// Opens the file in the folder for appending, its own: a link in its place, or a second name of
// another file, gives way to a new file, and a pipe or anything else that is not a plain file is
// refused.
int openLogIn(int folder, const QByteArray& name)
{
    constexpr int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd =
            ::openat(folder, name.constData(), flags | (attempt ? O_EXCL : 0), S_IRUSR | S_IWUSR);
        if (fd < 0 && errno != ELOOP)
            return -1;
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1)
            return fd;
        const bool otherFile = fd < 0 || (S_ISREG(info.st_mode) && info.st_nlink > 1);
        if (fd >= 0)
            ::close(fd);
        if (!otherFile || ::unlinkat(folder, name.constData(), 0) != 0)
            return -1;
    }
    return -1;
}

} // namespace

bool LogFile::open()
{
    const QFileInfo info(m_path);
    bool notAFolder = false;
    const int folder = openLogFolder(info.absolutePath(), notAFolder);
    if (folder < 0) {
        if (notAFolder && !m_toldWhy) {
            m_toldWhy = true;
            qCWarning(lcStorage).noquote() << "The log file is not written:" << info.absolutePath()
                                           << "is a link or a file, not a folder.";
        }
        return false;
    }
    struct stat folderInfo {};
    // The folder and the file are the user's alone, whatever the umask made of them.
    if (::fstat(folder, &folderInfo) == 0 && (folderInfo.st_mode & 077))
        ::fchmod(folder, S_IRWXU);
    m_fd = openLogIn(folder, QFile::encodeName(info.fileName()));
    ::close(folder);
    struct stat fileInfo {};
    if (m_fd < 0 || ::fstat(m_fd, &fileInfo) != 0) {
        close();
        return false;
    }
    if ((fileInfo.st_mode & 07777) != (S_IRUSR | S_IWUSR))
        ::fchmod(m_fd, S_IRUSR | S_IWUSR);
    m_size = fileInfo.st_size;
    return true;
}

void LogFile::dropOlderHalf()
{
    QByteArray all(static_cast<qsizetype>(m_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < all.size()) {
        const ssize_t n = ::pread(m_fd, all.data() + got, static_cast<size_t>(all.size() - got),
                                  static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    all.truncate(got);
    const qsizetype cut = all.indexOf('\n', all.size() / 2);
    const QByteArray kept = cut < 0 ? QByteArray() : all.mid(cut + 1);
    // Appending after the cut writes from the start again.
    if (::ftruncate(m_fd, 0) != 0 || !writeAll(m_fd, kept)) {
        close();
        return;
    }
    m_size = kept.size();
}

bool LogFile::append(const QString& line)
{
    struct stat info {};
    // A file removed meanwhile (the user cleared it) is made again.
    if (m_fd >= 0 && (::fstat(m_fd, &info) != 0 || info.st_nlink == 0))
        close();
    else if (m_fd >= 0)
        m_size = info.st_size;
    if (m_fd < 0 && !open())
        return false;
    const QByteArray bytes = fileLine(line);
    if (m_size + bytes.size() > m_limit)
        dropOlderHalf();
    if (m_fd < 0)
        return false;
    if (!writeAll(m_fd, bytes)) {
        close();
        return false;
    }
    m_size += bytes.size();
    return true;
}

#else

bool LogFile::open()
{
    const QFileInfo info(m_path);
    const QFileInfo folder(info.absolutePath());
    if (folder.isSymLink())
        return false;
    if (!folder.exists() && !QDir().mkpath(folder.absoluteFilePath()))
        return false;
    QFile::setPermissions(folder.absoluteFilePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (info.isSymLink())
        QFile::remove(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_size = file.size();
    return true;
}

void LogFile::dropOlderHalf()
{
    QFile file(m_path);
    if (QFileInfo(m_path).isSymLink() || !file.open(QIODevice::ReadWrite)) {
        m_size = -1;
        return;
    }
    const QByteArray all = file.readAll();
    const qsizetype cut = all.indexOf('\n', all.size() / 2);
    const QByteArray kept = cut < 0 ? QByteArray() : all.mid(cut + 1);
    file.seek(0);
    file.write(kept);
    file.resize(kept.size());
    m_size = kept.size();
}

bool LogFile::append(const QString& line)
{
    if ((m_size < 0 || QFileInfo(m_path).isSymLink()) && !open())
        return false;
    const QByteArray bytes = fileLine(line);
    if (m_size + bytes.size() > m_limit)
        dropOlderHalf();
    QFile file(m_path);
    if (!file.open(QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_size = -1;
        return false;
    }
    const bool written = file.write(bytes) == bytes.size();
    m_size = file.size();
    return written;
}

#endif

QString formatLine(QtMsgType type, const char* category, const QString& text)
{
    const char* kind = "debug";
    switch (type) {
    case QtDebugMsg:
        break;
    case QtInfoMsg:
        kind = "info";
        break;
    case QtWarningMsg:
        kind = "warning";
        break;
    case QtCriticalMsg:
        kind = "critical";
        break;
    case QtFatalMsg:
        kind = "fatal";
        break;
    }
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' +
           QLatin1String(kind) + u' ' + QLatin1String(category ? category : "default") +
           QStringLiteral(": ") + text;
}

QString installMessageHandler(const QString& folder)
{
    const BuildSettings& settings = BuildSettings::current();
    forgetInLogs(settings.legacySecretKey);
    forgetInLogs(settings.videoAccessToken);
    const QString where = folder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                              : folder;
    Handler& h = handler();
    QString path;
    {
        std::lock_guard lock(h.mutex);
        h.file.reset();
        if (!where.isEmpty()) {
            path = QDir(where).filePath(QStringLiteral("client.log"));
            h.file = std::make_unique<LogFile>(path);
        }
    }
    QtMessageHandler previous = qInstallMessageHandler(&handleMessage);
    if (previous != &handleMessage)
        h.previous = previous;
    return path;
}

void removeMessageHandler()
{
    Handler& h = handler();
    qInstallMessageHandler(h.previous);
    std::lock_guard lock(h.mutex);
    h.file.reset();
    h.previous = nullptr;
}

} // namespace logging
} // namespace ulvo
