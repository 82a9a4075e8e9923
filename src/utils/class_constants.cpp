/*
 * Looks up a class level's label in a table rebuilt on each call from two fixed rows and the build
 * settings.
 */
#include "utils/class_constants.h"

#include "base/build_settings.h"

#include <utility>
#include <vector>

namespace ulvo {

QString ClassLevel::getValueFromName(const QString& code)
{
    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(QStringLiteral("ALL"), QStringLiteral("ALL"));
    for (const auto& row : BuildSettings::current().classLevels)
        rows.push_back(row);
    rows.emplace_back(QStringLiteral("General_Discussion"), QStringLiteral("General_Discussion"));

    const QString wanted = code.toLower();
    // The first match wins, so "all" gives "ALL" even if a settings row repeats that code.
    for (const auto& [rowCode, label] : rows) {
        if (rowCode.toLower() == wanted)
            return label;
    }
    return QString();
}

} // namespace ulvo
