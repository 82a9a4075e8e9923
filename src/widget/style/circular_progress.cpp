/*
 * Draws a three-quarter arc turned by a timer that runs from the show event to the hide event.
 */
#include "widget/style/circular_progress.h"

#include <QPainter>

namespace ulvo {

CircularProgress::CircularProgress(QWidget* parent, int diameter, QColor colour)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_colour(colour)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Loading"));
    m_turn.setInterval(16);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        // Eight degrees every 16 ms make a full turn in 45 ticks, about 0.72 s.
        m_angle = (m_angle + 8) % 360;
        update();
    });
}

void CircularProgress::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    const qreal pen = std::max(2.0, side / 9.0);
    // Inset by half the pen, since a stroke straddles its path: side 36 gives pen 4 and a 32-pixel
    // box.
    const QRectF box((width() - side) / 2.0 + pen / 2, (height() - side) / 2.0 + pen / 2,
                     side - pen, side - pen);
    p.setPen(QPen(m_colour, pen, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, counter-clockwise when positive, so the negated start
    // turns clockwise.
    p.drawArc(box, -m_angle * 16, 270 * 16);
}

void CircularProgress::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_turn.start();
}

void CircularProgress::hideEvent(QHideEvent* event)
{
    m_turn.stop();
    QWidget::hideEvent(event);
}

} // namespace ulvo
