#pragma once

#include <QString>

namespace ulvo {

// The last "/"-separated piece of a file address or storage key, as it stands (no decoding,
// query kept); "" for "" and for a text ending in "/".
QString extractFileNameFromS3URL(const QString& url);

} // namespace ulvo
