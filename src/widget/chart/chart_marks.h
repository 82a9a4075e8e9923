#pragma once

#include <QColor>
#include <QWidget>

namespace ulvo {

// A round dot in one colour, as wide as it is high: the key of a chart's legend row.
class ColourDot : public QWidget {
    Q_OBJECT
public:
    ColourDot(const QColor& colour, int diameter, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

// A bar with rounded ends in one colour; a track and the bar laid inside it are both one.
class RoundedBar : public QWidget {
    Q_OBJECT
public:
    RoundedBar(const QColor& colour, qreal radius, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    qreal m_radius;
};

} // namespace ulvo
