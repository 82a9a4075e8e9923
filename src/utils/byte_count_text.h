#pragma once

#include <QString>

namespace ulvo {

// A size as people read it: "512 B", "12.0 KB", "1.5 MB", "2.1 GB" (steps of 1024).
QString byteCountText(qint64 bytes);

// The share of `total` that `done` is, as a whole percent from 0 to 100 ("42%"); "0%" when the
// total is not known.
QString shareText(qint64 done, qint64 total);

} // namespace ulvo
