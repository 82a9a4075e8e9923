/*
 * Forwards the client's copy and paste to Qt's application clipboard; where there is none, setText
 * drops the text and text() gives an empty string.
 */
#include "platform/ui/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ulvo {

std::unique_ptr<Clipboard> Clipboard::createDefault()
{
    return std::make_unique<SystemClipboard>();
}

void SystemClipboard::setText(const QString& text)
{
    if (QClipboard* board = QGuiApplication::clipboard())
        board->setText(text);
}

QString SystemClipboard::text() const
{
    QClipboard* board = QGuiApplication::clipboard();
    return board ? board->text() : QString();
}

} // namespace ulvo
