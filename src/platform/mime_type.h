#pragma once

#include <QString>

#include <optional>

namespace ulvo {

// The MIME type the host knows for a file name's extension ("notes.pdf": "application/pdf");
// none for a name without an extension or with one it does not know.
std::optional<QString> mimeTypeForExtension(const QString& fileName);

} // namespace ulvo
