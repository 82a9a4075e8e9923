#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <vector>

class QVariantAnimation;

namespace ulvo {

// A horizontal strip of pages, one filling the view at a time. A mouse drag or a touch swipe
// moves it and snaps to a page on release; moves run on the ease-in curve. The index changes
// only when a move settles on a page.
class PageStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSnapDuration{300};

    explicit PageStrip(QWidget* parent = nullptr);

    void addPage(QWidget* page);
    int count() const { return static_cast<int>(m_pages.size()); }
    QWidget* page(int index) const;
    int currentIndex() const { return m_index; }
    // Where the strip stands now, in pages (fractional while it moves).
    qreal position() const { return m_position; }
    bool isMoving() const;

    void animateToPage(int index, std::chrono::milliseconds duration, const QEasingCurve& curve);

    // The ease-in curve: cubic Bézier (0.42, 0) (1, 1).
    static QEasingCurve easeIn();

signals:
    void pageSettled(int index);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPosition(qreal position);
    void placePages();
    void pressAt(QPointF point);
    void moveTo(QPointF point);
    void release();
    void settle(int index);

    std::vector<QPointer<QWidget>> m_pages;
    qreal m_position = 0;
    int m_index = 0;
    QPointer<QVariantAnimation> m_animation;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPoint;
    qreal m_pressPosition = 0;
};

} // namespace ulvo
