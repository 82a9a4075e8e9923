#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace ulvo::test {

// A real PDF of `pages` pages, each with its number written on it, made at test time.
inline QByteArray makePdf(int pages, const QString& title = QStringLiteral("test document"))
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(72, 72, QStringLiteral("Page %1").arg(page));
        }
    }
    return buffer.data();
}

} // namespace ulvo::test
