#include "platform/mime_type.h"

#include <QMimeDatabase>
#include <QMimeType>

namespace ulvo {

std::optional<QString> mimeTypeForExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == fileName.size() - 1)
        return std::nullopt;
    // Only the extension counts: whole names ("Makefile") and contents are not looked at.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(
        QStringLiteral("file") + fileName.mid(dot), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    return type.name();
}

} // namespace ulvo
