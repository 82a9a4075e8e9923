/*
 * Draws a row of stars and lets the user set a rating in half steps by mouse or keyboard. Input
 * changes the shown value first and is then reported through ratingUpdate; a drag reports once, on
 * release. The owner's value comes in through setRating, which emits nothing and leaves the shown
 * stars alone during a drag. Screen readers get the shown value through an accessible slider.
 */
#include "widget/popups/rating/star_rating_bar.h"

#include "widget/style/ulvo_style.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ulvo {

namespace {

const QColor kAmber(0xFF, 0xC1, 0x07);
const QColor kUnrated(0xE0, 0xE0, 0xE0);

// A five-pointed star filling a square of `size` at `origin`.
QPainterPath starPath(QPointF origin, qreal size)
{
    // The centre sits 4% low because a five-pointed star reaches further up than down. With size
    // 100 it lies at 54, the top point at 6 and the lower points near 93.
    const QPointF centre = origin + QPointF(size / 2, size / 2 + size * 0.04);
    const qreal outer = size * 0.48;
    const qreal inner = outer * 0.42;
    QPainterPath path;
    // Ten corners in steps of 36 degrees, starting straight up at -90; even ones are the points,
    // odd ones the notches between them.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF p = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// The stars as assistive technology knows them: a slider whose value is the rating shown.
class StarRatingAccessible : public QAccessibleWidget {
public:
    explicit StarRatingAccessible(StarRatingBar* bar)
        : QAccessibleWidget(bar, QAccessible::Slider)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A rating of 3.5 on five stars reads "3.5 of 5"; other texts, such as the name, come from
        // the base class.
        if (t == QAccessible::Value)
            return QString::number(static_cast<const StarRatingBar*>(object())->shownRating()) +
                   QStringLiteral(" of ") + QString::number(StarRatingBar::kStarCount);
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* starRatingAccessible(const QString& key, QObject* object)
{
    // Qt asks installed factories about other classes too; null tells it to look elsewhere.
    if (key != QLatin1String(StarRatingBar::staticMetaObject.className()))
        return nullptr;
    auto* bar = qobject_cast<StarRatingBar*>(object);
    return bar ? new StarRatingAccessible(bar) : nullptr;
}

} // namespace

StarRatingBar::StarRatingBar(QWidget* parent)
    : QWidget(parent)
{
    // The static initialiser runs once per process, with the first bar built, before anything can
    // ask for that bar's interface.
    static const bool readable = [] {
        QAccessible::installFactory(starRatingAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    setObjectName(QStringLiteral("StarRatingBar"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Rating"));
}

void StarRatingBar::setRating(double rating)
{
    m_rating = rating;
    // During a drag the stars stay under the pointer; the release then sets the shown value
    // itself.
    if (!m_touching)
        m_shown = rating;
    update();
}

double StarRatingBar::valueAt(int x)
{
    // The clamp covers drags that leave the widget on either side. Rounding goes up to the next
    // half: 2.3 cells become 4.6 halves, then 5, so 2.5 stars. The lowest result is 1, even at the
    // left edge.
    const double cells = std::clamp(x, 0, kStarCount * kCellWidth) / double(kCellWidth);
    const double halves = std::ceil(cells * 2) / 2;
    return std::clamp(halves, 1.0, double(kStarCount));
}

QSize StarRatingBar::sizeHint() const
{
    return {kStarCount * kCellWidth, kStarSize + 2 * kPadding};
}

void StarRatingBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kStarCount; ++i) {
        const QPointF origin(i * kCellWidth + kPadding, kPadding);
        const QPainterPath star = starPath(origin, kStarSize);
        p.fillPath(star, kUnrated);
        // The share of star i to colour: at 2.5 the first two get 1, the third 0.5 and the rest 0.
        const double fill = std::clamp(m_shown - i, 0.0, 1.0);
        if (fill <= 0)
            continue;
        // The clip cuts the amber star at its share of the width; restoring drops it again, or the
        // next star would be cut too.
        p.save();
        p.setClipRect(QRectF(origin, QSizeF(kStarSize * fill, kStarSize)));
        p.fillPath(star, kAmber);
        p.restore();
    }
    if (hasFocus()) {
        // The keyboard's place: an outline around the stars.
        p.setPen(QPen(style::kFocusBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void StarRatingBar::keyPressEvent(QKeyEvent* event)
{
    // Steps start from what is shown. An unrated bar at 0 goes to 1 on the first arrow key,
    // because of the clamp below.
    double value = m_shown;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        value += 0.5;
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        value -= 0.5;
        break;
    case Qt::Key_Home:
        value = 1;
        break;
    case Qt::Key_End:
        value = kStarCount;
        break;
    default:
        // Keys without a meaning here go to the base class, so a parent can still use them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A drag in progress wins: the key is consumed but changes nothing.
    if (m_touching)
        return;
    value = std::clamp(value, 1.0, double(kStarCount));
    m_shown = value;
    update();
    emit ratingUpdate(value);
}

void StarRatingBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_touching = true;
    m_shown = valueAt(qRound(event->position().x()));
    update();
}

void StarRatingBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_touching)
        return;
    // Only a preview; nothing is reported until the button is released.
    m_shown = valueAt(qRound(event->position().x()));
    update();
}

void StarRatingBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_touching)
        return;
    // Dropped before the signal, so a setRating called in reply can change the shown stars again.
    m_touching = false;
    const double value = valueAt(qRound(event->position().x()));
    m_shown = value;
    update();
    emit ratingUpdate(value);
}

} // namespace ulvo
