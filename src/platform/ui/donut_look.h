#pragma once

#include <QColor>
#include <QString>

namespace ulvo {

// One share of the ring, in order; its size is proportional to `value`.
struct DonutSection {
    qreal value = 0;
    QColor colour;
    QString title; // drawn halfway across the ring; empty draws none
};

struct DonutLook {
    int ringWidth = 40;  // from the hole's edge to the ring's outer edge
    int holeRadius = 50; // the ring stays this size while the view is large enough
    QColor titleColour = Qt::black;
    int titlePixelSize = 12;
    bool titleBold = false;
    int animationMs = 150; // linear
};

} // namespace ulvo
