#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace ulvo {

// Where a platform module (a plugin of our own, e.g. "ulvo_webengine") is looked for, in order:
// next to the executable, then in the build tree.
QStringList platformModulePaths(const QString& name);

// Loads a platform module once and keeps it for the rest of the run; null (with a console
// line) when it cannot be had.
QObject* loadPlatformModule(const QString& name);

} // namespace ulvo
