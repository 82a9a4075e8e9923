#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace ulvo {

// A container that paints one colour behind its children. A style sheet would do the same, but
// it hands every widget below it to Qt's style sheet style, which a page pays for in each card
// it builds; a palette would pass the colour on to the children.
class FilledWidget : public QWidget {
public:
    explicit FilledWidget(const QColor& fill, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_fill(fill)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_fill); }

private:
    QColor m_fill;
};

} // namespace ulvo
