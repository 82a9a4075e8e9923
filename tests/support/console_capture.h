#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <utility>
#include <vector>

namespace ulvo::test {

// Collects every console message (qDebug to qCritical) while it lives, and puts the previous
// handler back afterwards. One at a time.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Every message so far, oldest first.
    QStringList messages() const;
    // The messages of one kind (e.g. QtWarningMsg).
    QStringList messages(QtMsgType type) const;
    // True when a message so far contains the text.
    bool contains(const QString& text) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    mutable std::mutex m_mutex; // messages may come from Qt's own threads
    std::vector<std::pair<QtMsgType, QString>> m_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace ulvo::test
