#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace ulvo {

// Where a platform module (a plugin of our own, e.g. "ulvo_webengine") is looked for: only in the
// client's own module folder, found from the executable's (lib/ulvo-desktop beside its bin/, or
// Contents/PlugIns in a macOS app bundle). The build tree has the same layout, so a program
// built there finds the modules built with it.
QStringList platformModulePaths(const QString& name);

// Loads a platform module once and keeps it for the rest of the run; null (with a console
// line) when it cannot be had.
QObject* loadPlatformModule(const QString& name);

// What a screen shows in place of the part that needs a module that cannot be loaded.
inline constexpr char kModuleMissingMessage[] =
    "This part of ULVO is missing. Please repair the installation.";

// That message as a centred label (object name "ModuleMissing").
QLabel* moduleMissingNotice(QWidget* parent = nullptr);

} // namespace ulvo
