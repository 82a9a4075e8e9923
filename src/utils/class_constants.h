#pragma once

#include <QString>

namespace ulvo {

// Class-level codes as the backend stores them, and the labels shown for them.
struct ClassLevel {
    // The label of the first row whose code matches ignoring case; "" when none does. The
    // institute's programme rows come from the build settings.
    static QString getValueFromName(const QString& code);
};

} // namespace ulvo
