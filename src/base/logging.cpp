#include "base/logging.h"

#include "base/build_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <memory>
#include <mutex>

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
        QStringLiteral(R"(\b((?:proxy-)?authorization\s*[:=]\s*)(?:(?:bearer|basic)\s+)?[^\s,;]+)"),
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
    const QString clean = withoutSecrets(text);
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

LogFile::LogFile(QString path, std::int64_t limit)
    : m_path(std::move(path))
    , m_limit(std::max<std::int64_t>(limit, 256))
{
}

bool LogFile::open()
{
    const QFileInfo info(m_path);
    QDir folder = info.absoluteDir();
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return false;
    // The folder and the file are the user's alone, whatever the umask made of them.
    QFile::setPermissions(folder.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
    if (!file.open(QIODevice::ReadWrite)) {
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
    if (m_size < 0 && !open())
        return false;
    QByteArray bytes = line.left(kLongestLine).toUtf8();
    // Even a long line leaves room for the newer half of what was there.
    bytes.truncate(static_cast<qsizetype>(m_limit / 2) - 1);
    bytes += '\n';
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
