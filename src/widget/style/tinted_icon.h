#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace ulvo::style {

// One of our SVG icons drawn in a single colour (its shapes keep their own alpha), `size` by
// `size` logical pixels, sharp at the given device pixel ratio.
QPixmap tintedPixmap(const QString& resource, const QColor& colour, int size,
                     qreal devicePixelRatio = 1.0);

} // namespace ulvo::style
