#pragma once

#include <QString>

namespace ulvo {

// The toast of a request that failed for a reason the user cannot mend: a lost connection, an
// error status, an unreadable answer.
inline const QString kTryAgain = QStringLiteral("Some issue, please try again");

} // namespace ulvo
