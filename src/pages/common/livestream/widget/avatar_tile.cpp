/*
 * Paints a square avatar tile with a short text, as a widget or into a painter the caller brings.
 * paintEvent hands over to the static paintTile, so both ways share one drawing, whose measures
 * derive from the tile's width unless the caller fixes the letter size. The setters repaint only
 * on a real change.
 */
#include "pages/common/livestream/widget/avatar_tile.h"

#include "pages/common/livestream/widget/live_colors.h"
#include "widget/navbar/avatar.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace ulvo {

AvatarTile::AvatarTile(const QString& text, int side, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
{
    setObjectName(QStringLiteral("AvatarTile"));
    setFixedSize(side, side);
    setAccessibleName(text);
}

QString AvatarTile::initialOf(const QString& name)
{
    // The bars' letter of a name; a nameless participant still gets a tile that reads.
    const QString letter = avatarLetter(name);
    return letter.isEmpty() ? QStringLiteral("?") : letter;
}

void AvatarTile::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The text is painted, not held by a label, so assistive tools learn it only from here.
    setAccessibleName(text);
    update();
}

void AvatarTile::setLetterPixelSize(int pixelSize)
{
    if (pixelSize == m_letterPixelSize)
        return;
    m_letterPixelSize = pixelSize;
    update();
}

void AvatarTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintTile(p, QRectF(rect()), m_text, m_letterPixelSize, font());
}

// A tile of side 32 gets corners of 4 and an inset of 4, which leaves a blue square of 24 with
// corners of 3 and a letter of 12 pixels. Save and restore give the caller its painter back as it
// was.
void AvatarTile::paintTile(QPainter& p, const QRectF& tile, const QString& text,
                           int letterPixelSize, QFont f)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(live::kTileGrey);
    p.drawRoundedRect(tile, tile.width() / 8, tile.width() / 8);
    const qreal inset = tile.width() / 8;
    const QRectF square = tile.adjusted(inset, inset, -inset, -inset);
    p.setBrush(live::kAvatarBlue);
    p.drawRoundedRect(square, square.width() / 8, square.width() / 8);
    // The bold face is set before the width is measured, as it runs wider. Shrinking stops at 8
    // pixels even if the text is still too wide, and a given size below 8 is left alone.
    f.setPixelSize(letterPixelSize > 0 ? letterPixelSize
                                       : std::max(8, static_cast<int>(square.height() * 0.5)));
    f.setBold(true);
    // A long count ("+128") shrinks to fit the square.
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > square.width() * 0.9)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(square, Qt::AlignCenter | Qt::TextSingleLine, text);
    p.restore();
}

} // namespace ulvo
