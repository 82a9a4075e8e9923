#pragma once

#include <QString>

namespace ulvo {

// One file the user picked in the file dialog: its local path and its name.
struct PlatformFile {
    QString path;
    QString name;

    bool operator==(const PlatformFile&) const = default;
};

} // namespace ulvo
