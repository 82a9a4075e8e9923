/*
 * Qt's message handler is a plain function without an object, so it finds the list to fill through
 * one static pointer, guarded by one mutex; captures must therefore not overlap.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace ulvo::test {

// Collects every console message while it lives (also those of other threads).
class MessageCapture {
public:
    MessageCapture()
    {
        {
            // The sink is set before the handler is installed, so the first message is kept.
            std::lock_guard lock(mutex());
            sink() = &m_messages;
        }
        m_previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                std::lock_guard lock(mutex());
                if (sink())
                    sink()->append(text);
            });
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        // A handler still running in another thread finishes its append before the list goes.
        std::lock_guard lock(mutex());
        sink() = nullptr;
    }
    QStringList messages() const
    {
        std::lock_guard lock(mutex());
        return m_messages;
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList*& sink()
    {
        static QStringList* current = nullptr;
        return current;
    }
    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace ulvo::test
