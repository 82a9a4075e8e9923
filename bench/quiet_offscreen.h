#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace ulvo::bench {

// The offscreen platform says "propagateSizeHints" for every window shown; a benchmark's output
// is its figures. Installed before the application, it passes every other message on.
inline QtMessageHandler& previousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void dropOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                               const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (QtMessageHandler previous = previousMessageHandler())
        previous(type, context, message);
}

inline void quietOffscreenNotes()
{
    previousMessageHandler() = qInstallMessageHandler(dropOffscreenNotes);
}

} // namespace ulvo::bench
