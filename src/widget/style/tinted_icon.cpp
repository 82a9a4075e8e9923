/*
 * Renders an SVG into a transparent square image, recolours what was drawn, and returns it as a
 * pixmap tagged with its pixel ratio.
 */
#include "widget/style/tinted_icon.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace ulvo::style {

QPixmap tintedPixmap(const QString& resource, const QColor& colour, int size,
                     qreal devicePixelRatio)
{
    // Rounds up to whole device pixels: 15 at ratio 1.25 gives 19.
    const int side = std::max(1, static_cast<int>(std::ceil(size * devicePixelRatio)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, side, side));
    // Keep the shapes, replace their colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), colour);
    // Painting must end before the image is moved from.
    p.end();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace ulvo::style
