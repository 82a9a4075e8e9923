/*
 * A loading spinner that callers start and stop simply by showing and hiding it.
 */
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace ulvo {

// A turning arc that says "loading"; it turns only while shown.
class CircularProgress : public QWidget {
    Q_OBJECT
public:
    explicit CircularProgress(QWidget* parent = nullptr, int diameter = 36,
                              QColor colour = QColor(0x3C, 0x8D, 0xBC));

    QSize sizeHint() const override { return {m_diameter, m_diameter}; }
    bool isTurning() const { return m_turn.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Feeds only the size hint; painting scales to the widget's actual size.
    int m_diameter;
    QColor m_colour;
    // In degrees, kept within 0 to 359 by the timer's tick.
    int m_angle = 0;
    QTimer m_turn;
};

} // namespace ulvo
