/*
 * Paints two borderless, antialiased chart shapes, each filling its widget's rectangle with one
 * colour; the dot fixes its own size, while the bar takes the size it is given.
 */
#include "widget/chart/chart_marks.h"

#include <QPainter>

namespace ulvo {

ColourDot::ColourDot(const QColor& colour, int diameter, QWidget* parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setFixedSize(diameter, diameter);
}

void ColourDot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_colour);
    p.drawEllipse(QRectF(rect()));
}

RoundedBar::RoundedBar(const QColor& colour, qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_radius(radius)
{
}

void RoundedBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_colour);
    // The radius is in pixels on both axes: a bar 8 high with radius 4 ends in half circles.
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace ulvo
