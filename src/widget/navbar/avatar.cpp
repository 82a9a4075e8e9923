/*
 * Paints a filled circle with the first visible character of a name, and a ring while the button
 * has focus. setName reduces the name to its letter and asks for a repaint when that letter
 * changes.
 */
#include "widget/navbar/avatar.h"

#include "utils/extractFileNameFromS3URL.h"
#include "widget/style/ulvo_style.h"

#include <QPainter>
#include <QTextBoundaryFinder>

namespace ulvo {

QString avatarLetter(const QString& name)
{
    // The first letter shown, not an invisible control before it.
    const QString shown = withoutBidiControls(name);
    if (shown.isEmpty())
        return QString();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
    // An "e" followed by a combining accent ends at 2, so both stay together. toNextBoundary gives
    // -1 when it finds no boundary, and then the whole text is taken.
    const qsizetype end = graphemes.toNextBoundary();
    return shown.left(end > 0 ? end : shown.size()).toUpper();
}

Avatar::Avatar(int radius, QWidget* parent)
    : QAbstractButton(parent)
    , m_radius(radius)
{
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void Avatar::setName(const QString& name)
{
    const QString letter = avatarLetter(name);
    // Going from "Anna" to "Adam" keeps the "A" and needs no repaint.
    if (letter == m_letter)
        return;
    m_letter = letter;
    setAccessibleName(letter);
    update();
}

QSize Avatar::sizeHint() const
{
    return {2 * m_radius, 2 * m_radius};
}

void Avatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(style::kAccentBlue);
    p.drawEllipse(rect());
    if (hasFocus()) {
        p.setPen(QPen(style::kFocusBlue, 2));
        p.setBrush(Qt::NoBrush);
        // A pen of 2 is centred on its path, so the path is moved in by 1 to keep the ring's outer
        // half inside the widget.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    QFont f = font();
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, m_letter);
}

} // namespace ulvo
