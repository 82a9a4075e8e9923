/*
 * Routes Qt's message handler, a plain function without context, to the living capture through one
 * global pointer. The handler appends and the readers search or copy under the same mutex.
 */
#include "support/console_capture.h"

#include <atomic>

namespace ulvo::test {

namespace {

std::atomic<ConsoleCapture*> g_current{nullptr};

} // namespace

ConsoleCapture::ConsoleCapture()
{
    // Set before the handler is installed, so the first message already finds its capture.
    g_current = this;
    m_previous = qInstallMessageHandler(&ConsoleCapture::handle);
}

ConsoleCapture::~ConsoleCapture()
{
    // The reverse of the constructor: no new message is sent to handle() once the pointer is
    // cleared.
    qInstallMessageHandler(m_previous);
    g_current = nullptr;
}

void ConsoleCapture::handle(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    ConsoleCapture* capture = g_current;
    if (!capture)
        return;
    std::lock_guard lock(capture->m_mutex);
    capture->m_messages.emplace_back(type, text);
}

QStringList ConsoleCapture::messages() const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const auto& [type, text] : m_messages)
        out << text;
    return out;
}

QStringList ConsoleCapture::messages(QtMsgType wanted) const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const auto& [type, text] : m_messages)
        if (type == wanted)
            out << text;
    return out;
}

bool ConsoleCapture::contains(const QString& text) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& [type, line] : m_messages)
        if (line.contains(text))
            return true;
    return false;
}

} // namespace ulvo::test
