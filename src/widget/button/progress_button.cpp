/*
 * Paints a turning arc, and optionally a progress text, over a push button whose own text is
 * emptied while it loads. setLoading switches the state and the timer, the timer advances the
 * angle, and paintEvent draws from both. setShare counts only between the start and the end of
 * loading.
 */
#include "widget/button/progress_button.h"

#include <QPainter>
#include <QPen>

namespace ulvo {

ProgressButton::ProgressButton(const QString& label, QWidget* parent, int radius)
    : QPushButton(label, parent)
    , m_label(label)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(44);
    setStyleSheet(QStringLiteral("QPushButton { background: #3C8DBC; color: white; border: none;"
                                 " border-radius: %1px; font-size: 15px; padding: 8px 16px; }"
                                 "QPushButton:pressed { background: #327aa3; }"
                                 "QPushButton:disabled { background: #3C8DBC; color: white; }")
                      .arg(radius));
    m_spin.setInterval(16);
    // 12 degrees every 16 ms is 30 steps a turn, about half a second. The remainder keeps the
    // angle within 0 to 359.
    connect(&m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 12) % 360;
        update();
    });
}

void ProgressButton::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (!loading)
        m_share.clear();
    // Disabled, the button takes no press of any kind; its style keeps the enabled look.
    setEnabled(!loading);
    setText(loading ? QString() : m_label);
    setAccessibleName(loading ? QStringLiteral("Loading") : m_label);
    if (loading)
        m_spin.start();
    else
        m_spin.stop();
    update();
}

void ProgressButton::setShare(const QString& share)
{
    // Outside loading the share counts as empty and equals the cleared m_share, so the call ends
    // below and the accessible name stays the label. Call setLoading(true) first.
    const QString shown = m_loading ? share : QString();
    if (shown == m_share)
        return;
    m_share = shown;
    setAccessibleName(m_share.isEmpty() ? QStringLiteral("Loading")
                                        : QStringLiteral("Loading ") + m_share);
    update();
}

void ProgressButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!m_loading)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The spinner alone is centred; with a share, the two together are.
    constexpr int kGap = 6;
    const int textWidth = m_share.isEmpty() ? 0 : fontMetrics().horizontalAdvance(m_share) + kGap;
    // At 200 wide with a text part of 36 (gap included), the spinner starts at (200 - 18 - 36) / 2
    // = 73.
    const qreal left = (width() - 18 - textWidth) / 2.0;
    const QRectF box(left, height() / 2.0 - 9, 18, 18);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise; the negated start makes
    // it turn clockwise. The inset of 1 keeps the 2 wide pen inside the box.
    p.drawArc(box.adjusted(1, 1, -1, -1), -m_angle * 16, 270 * 16);
    if (!m_share.isEmpty())
        p.drawText(QRectF(left + 18 + kGap, 0, textWidth, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, m_share);
}

} // namespace ulvo
