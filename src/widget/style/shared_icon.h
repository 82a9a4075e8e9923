#pragma once

#include <QIcon>
#include <QString>

namespace ulvo::style {

// One icon per resource for the whole run. Qt caches an SVG icon's pixmaps under a key of its
// own icon object, and keeps them after that object is gone: an icon made anew for every page
// would add its pixmaps to the cache on every page move.
const QIcon& sharedIcon(const QString& resource);

} // namespace ulvo::style
