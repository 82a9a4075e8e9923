#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace ulvo {

// One category per area of the client; QT_LOGGING_RULES filters them (e.g.
// "ulvo.live.info=false", "ulvo.platform.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApi)      // ulvo.api: backend requests and their answers
Q_DECLARE_LOGGING_CATEGORY(lcLive)     // ulvo.live: the live-class connection
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // ulvo.store: thunks and the stores
Q_DECLARE_LOGGING_CATEGORY(lcStorage)  // ulvo.storage: stored profile, credential store, files
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // ulvo.platform: host services and platform modules
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // ulvo.ui: screens, dialogs, pickers
Q_DECLARE_LOGGING_CATEGORY(lcWeb)      // ulvo.web: the embedded web view's pages

namespace logging {

// The line as it may be shown or kept: bearer values, the values of fields, parameters and
// headers named like a token, key, password or secret, and every secret made known with
// forgetInLogs are replaced by "[hidden]".
QString withoutSecrets(const QString& text);

// A value no console line or log file may hold from now on (the build's keys, a session token).
// Values shorter than 6 characters are too common to hide; the last few dozen are kept.
void forgetInLogs(const QString& secret);

// The text on one line: line breaks, escapes and the other control characters written as
// "\n", "\r", "\x1b", "\u2028", ..., so that no text from outside starts a line of its own or
// moves a terminal's cursor.
QString oneLine(const QString& text);

// A log file for support, bounded in size: when a line would make it larger than the bound, the
// older half of its lines is dropped. Created readable by the user only (0600), in a folder
// likewise (0700). Never written through a link: a link (or a second name of another file) in the
// file's place is replaced by a file of its own; a folder that is a link gets no file (the console
// only), and nothing of either is changed.
class LogFile {
public:
    static constexpr std::int64_t kDefaultLimit = 1024 * 1024;

    explicit LogFile(QString path, std::int64_t limit = kDefaultLimit);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const QString& path() const { return m_path; }
    // Appends one line (made one with oneLine; a newline is added); false when the file cannot
    // be written.
    bool append(const QString& line);

private:
    bool open();
    void close();
    void dropOlderHalf();
    QByteArray fileLine(const QString& line) const;

    QString m_path;
    std::int64_t m_limit;
    std::int64_t m_size = -1;
    int m_fd = -1;
    bool m_toldWhy = false;
};

// The line a message becomes in the log file: UTC time, kind, category, the text.
QString formatLine(QtMsgType type, const char* category, const QString& text);

// Installs the client's message handler: every message, its secrets hidden, goes to the console
// as before and to the log file `client.log` in `folder` (empty: the application's data folder).
// Returns the file's path, empty when no folder could be had (then the console only).
QString installMessageHandler(const QString& folder = {});
// Puts back the handler that was there before and closes the file.
void removeMessageHandler();

} // namespace logging
} // namespace ulvo
