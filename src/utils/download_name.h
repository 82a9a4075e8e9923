#pragma once

#include <QString>

#include <functional>

namespace ulvo {

// The most a saved name weighs in UTF-8 bytes, its " (n)" included: file systems allow 255.
inline constexpr int kMaxDownloadNameBytes = 255;

// The name a downloaded document is saved under, from the file's storage key (or its last
// segment): the key's last "/" or "\" segment without control characters and invisible format
// characters (direction marks, zero-width ones), without leading dots (never a hidden file) or
// trailing dots and blanks, cut to fit kMaxDownloadNameBytes with room for a " (n)", and ending in
// ".pdf". A key that leaves nothing gives "document-<id>.pdf" ("document.pdf" when the id is not a
// whole number).
QString downloadFileName(const QString& key, const QString& fileIdText);

// `name` when `taken` says it is free, else the first free "stem (1).pdf", "stem (2).pdf", ...
// for a name from downloadFileName. Empty when none of the first `attempts` is free.
QString nextFreeName(const QString& name, const std::function<bool(const QString&)>& taken,
                     int attempts = 1000);

} // namespace ulvo
