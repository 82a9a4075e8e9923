#pragma once

#include <QWidget>

namespace ulvo {

// Five amber stars in a row, each 40 logical pixels with 4 on each side. Half stars can be
// chosen and the least a touch gives is one star. A tap or a drag shows the value under the
// pointer and reports it when the button is released, never while dragging. It is a Tab stop:
// Right and Up add half a star, Left and Down take one off (never under one), Home gives one
// star and End five, each reported at once.
class StarRatingBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStarCount = 5;
    static constexpr int kStarSize = 40;
    static constexpr int kPadding = 4;
    static constexpr int kCellWidth = kStarSize + 2 * kPadding;

    explicit StarRatingBar(QWidget* parent = nullptr);

    // The value shown while no touch is under way.
    void setRating(double rating);
    double rating() const { return m_rating; }
    // What the stars show now (the value under the pointer during a touch).
    double shownRating() const { return m_shown; }

    // The value a touch at x (in the bar's coordinates) gives.
    static double valueAt(int x);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void ratingUpdate(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double m_rating = 0;
    double m_shown = 0;
    bool m_touching = false;
};

} // namespace ulvo
