/*
 * Lays its pages side by side and shows the stretch at m_position, a page index with a fraction:
 * 1.5 is halfway between pages 1 and 2. Mouse and touch feed the same pressAt, moveTo and release;
 * drags and animations both move the strip through setPosition. A move ends in settle, which emits
 * pageSettled only when the page differs from the last settled one.
 */
#include "pages/onboarding/page_strip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace ulvo {

namespace {

// A release this far (of the page's width) from where the drag started turns the page even
// when the strip stands nearer to the old one.
constexpr qreal kTurnFraction = 0.2;

} // namespace

PageStrip::PageStrip(QWidget* parent)
    : QWidget(parent)
{
    // Without this attribute Qt sends the widget no touch events.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QEasingCurve PageStrip::easeIn()
{
    // Starts slowly and reaches the target without slowing down.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void PageStrip::addPage(QWidget* page)
{
    page->setParent(this);
    m_pages.emplace_back(page);
    // setParent hides a widget, so the page must be shown again.
    page->show();
    placePages();
}

QWidget* PageStrip::page(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)];
}

bool PageStrip::isMoving() const
{
    return m_dragging || (m_animation && m_animation->state() == QAbstractAnimation::Running);
}

void PageStrip::setPosition(qreal position)
{
    // With three pages the range is 0 to 2, so a drag stops at the outer pages. The inner max
    // keeps the upper bound at 0 for an empty strip, as clamp needs bounds in order.
    m_position = std::clamp(position, 0.0, static_cast<qreal>(std::max(0, count() - 1)));
    placePages();
}

void PageStrip::placePages()
{
    const int w = width();
    for (int i = 0; i < count(); ++i) {
        if (QWidget* p = m_pages[static_cast<std::size_t>(i)]) {
            // At width 400 and position 0.5 the pages stand at -200, 200 and 600.
            const int x = static_cast<int>(std::lround((i - m_position) * w));
            p->setGeometry(x, 0, w, height());
        }
    }
}

void PageStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePages();
}

void PageStrip::animateToPage(int index, std::chrono::milliseconds duration,
                              const QEasingCurve& curve)
{
    if (count() == 0)
        return;
    index = std::clamp(index, 0, count() - 1);
    // A move stopped before its end does not emit finished, so the abandoned target is never
    // reported as settled.
    if (m_animation)
        m_animation->stop();
    // qFuzzyCompare does not work against zero, so both sides are raised by one. A strip already
    // in place settles at once.
    if (qFuzzyCompare(m_position + 1, index + 1.0) || duration.count() <= 0) {
        setPosition(index);
        settle(index);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(m_position);
    animation->setEndValue(static_cast<qreal>(index));
    animation->setDuration(static_cast<int>(duration.count()));
    animation->setEasingCurve(curve);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPosition(value.toReal()); });
    connect(animation, &QVariantAnimation::finished, this, [this, index] {
        setPosition(index);
        settle(index);
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PageStrip::settle(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit pageSettled(index);
}

void PageStrip::pressAt(QPointF point)
{
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = point;
    m_pressPosition = m_position;
}

void PageStrip::moveTo(QPointF point)
{
    if (!m_pressed || width() <= 0)
        return;
    const qreal dx = point.x() - m_pressPoint.x();
    if (!m_dragging) {
        // Small movements stay a plain press, and a running animation carries on until the drag
        // really begins.
        if (std::abs(dx) < QApplication::startDragDistance())
            return;
        // The finger takes the strip where a running move has brought it.
        if (m_animation)
            m_animation->stop();
        // The drag is measured from here, not from the press, so the strip does not jump by the
        // threshold distance.
        m_pressPosition = m_position;
        m_pressPoint = point;
        m_dragging = true;
        return;
    }
    // Moving left makes dx negative and the position larger: -100 at width 400 takes 1 to 1.25.
    setPosition(m_pressPosition - dx / width());
}

void PageStrip::release()
{
    const bool dragged = m_dragging;
    m_pressed = false;
    m_dragging = false;
    if (!dragged)
        return;
    const qreal moved = m_position - m_pressPosition;
    const int from = static_cast<int>(std::lround(m_pressPosition));
    // From page 0, a release at 0.6 rounds to 1. One at 0.3 rounds to 0 but has passed the 0.2
    // threshold, so it also turns to 1; one at 0.1 goes back.
    int target = static_cast<int>(std::lround(m_position));
    if (target == from && std::abs(moved) >= kTurnFraction)
        target += moved > 0 ? 1 : -1;
    animateToPage(target, kSnapDuration, easeIn());
}

void PageStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressAt(mapFromGlobal(event->globalPosition()));
    event->accept();
}

void PageStrip::mouseMoveEvent(QMouseEvent* event)
{
    moveTo(mapFromGlobal(event->globalPosition()));
    event->accept();
}

void PageStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The release point counts as a last move, so the target is chosen from where the drag
        // ended.
        moveTo(mapFromGlobal(event->globalPosition()));
        release();
    }
    event->accept();
}

bool PageStrip::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return true;
        // Only the first touch point steers the strip; further fingers are ignored.
        const QPointF at = mapFromGlobal(touch->points().first().globalPosition());
        if (event->type() == QEvent::TouchBegin)
            pressAt(at);
        else
            moveTo(at);
        if (event->type() == QEvent::TouchEnd)
            release();
        event->accept();
        return true;
    }
    // A cancelled touch goes to the nearest page, without the shorter turning distance that a
    // release has.
    case QEvent::TouchCancel:
        m_pressed = false;
        if (m_dragging) {
            m_dragging = false;
            animateToPage(static_cast<int>(std::lround(m_position)), kSnapDuration, easeIn());
        }
        return true;
    default:
        return QWidget::event(event);
    }
}

} // namespace ulvo
