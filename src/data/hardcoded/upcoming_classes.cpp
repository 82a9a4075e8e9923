/*
 * Builds the panel's fixed rows once, on the first call, and returns the same vector each time; a
 * row's position is its place on screen.
 */
#include "data/hardcoded/upcoming_classes.h"

namespace ulvo {

const std::vector<ClassCategory>& classCategories()
{
    static const std::vector<ClassCategory> categories{
        {QStringLiteral("Ongoing"), QStringLiteral("Ongoing")},
        {QStringLiteral("Today"), QStringLiteral("Scheduled for today")},
        {QStringLiteral("Week"), QStringLiteral("Scheduled for week")},
        {QStringLiteral("Completed"), QStringLiteral("Completed")},
    };
    return categories;
}

} // namespace ulvo
