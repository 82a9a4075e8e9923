/*
 * Derives a card's width from its window and requests a new layout only when the whole-pixel width
 * differs from the last hint.
 */
#include "widget/card/card_width.h"

#include "utils/ui/extensions.h"
#include "widget/style/window_width.h"

#include <cmath>

namespace ulvo {

CardWidthRule::CardWidthRule(QWidget* card, QWidget* context)
    : m_card(card)
    , m_context(context)
{
}

void CardWidthRule::watch()
{
    new WindowWidthWatcher(m_card, [this] {
        if (m_hinted >= 0 && m_hinted != static_cast<int>(std::floor(preferred())))
            m_card->updateGeometry();
    });
}

qreal CardWidthRule::widthFor(const QWidget* reference)
{
    const qreal windowWidth = reference->window()->width();
    return isWebOrLandScape(reference) ? windowWidth / 5.0 : windowWidth * 0.6;
}

qreal CardWidthRule::preferred() const
{
    if (m_card->window() == m_card && m_context)
        return widthFor(m_context);
    return widthFor(m_card);
}

int CardWidthRule::hint() const
{
    // Flooring absorbs small resizes: wide windows of 1283 and 1284 pixels give 256.6 and 256.8,
    // both 256, so watch() requests nothing.
    m_hinted = static_cast<int>(std::floor(preferred()));
    return m_hinted;
}

} // namespace ulvo
