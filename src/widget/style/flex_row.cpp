/*
 * Divides a row's width among its children by flex factor after taking out the fixed gaps.
 * `shares` does the arithmetic and returns one entry per slot, gaps included, so the height
 * calculation and the placing both index its result alongside `m_slots`. Changing the slots
 * invalidates the layout, so sizes are worked out anew.
 */
#include "widget/style/flex_row.h"

#include <QWidget>

#include <algorithm>

namespace ulvo {

FlexRow::FlexRow(QWidget* parent)
    : SlotRow(0, parent)
{
}

void FlexRow::addWidget(QWidget* widget, int flex)
{
    // A negative factor counts as 0, so the running total in `shares` never falls and no child
    // gets a negative width.
    addSlot(widget, std::max(flex, 0));
}

void FlexRow::addGap(int width)
{
    m_slots.push_back({nullptr, 0, std::max(width, 0)});
    invalidate();
}

int FlexRow::fixedWidth() const
{
    int fixed = 0;
    for (const auto& slot : m_slots)
        fixed += slot.gap;
    return fixed;
}

std::vector<int> FlexRow::shares(int width) const
{
    int totalFlex = 0;
    for (const auto& slot : m_slots)
        totalFlex += slot.item ? slot.factor : 0;
    // Gaps keep their full width even in a row too narrow for them; the children then share 0.
    const int rest = std::max(0, width - fixedWidth());
    std::vector<int> out;
    int flexSoFar = 0;
    int given = 0;
    for (const auto& slot : m_slots) {
        if (!slot.item) {
            out.push_back(slot.gap);
            continue;
        }
        flexSoFar += slot.factor;
        // From the running total, so that rounding never loses or adds a pixel overall.
        const int upTo =
            totalFlex > 0 ? static_cast<int>(static_cast<long long>(rest) * flexSoFar / totalFlex)
                          : 0;
        // Three children of factor 1 in 100 pixels: `upTo` runs 33, 66, 100, so they get 33, 33
        // and 34.
        out.push_back(upTo - given);
        given = upTo;
    }
    return out;
}

int FlexRow::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const std::vector<int> widths = shares(width - m.left() - m.right());
    int tallest = 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].item)
            tallest = std::max(tallest, heightAt(m_slots[i].item, widths[i]));
    return tallest + m.top() + m.bottom();
}

QSize FlexRow::sizeHint() const
{
    const QMargins m = contentsMargins();
    int width = fixedWidth();
    for (const auto& slot : m_slots)
        if (slot.item)
            width += slot.item->sizeHint().width();
    width += m.left() + m.right();
    // Height depends on width: once placed, the row hints the height for its actual width, and
    // before that for its hinted width.
    const QRect placed = geometry();
    return {width, heightForWidth(placed.isValid() ? placed.width() : width)};
}

QSize FlexRow::minimumSize() const
{
    const QMargins m = contentsMargins();
    return {fixedWidth() + m.left() + m.right(), m.top() + m.bottom()};
}

void FlexRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const std::vector<int> widths = shares(inner.width());
    int x = inner.left();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (QLayoutItem* item = m_slots[i].item)
            item->setGeometry(QRect(x, inner.top(), widths[i], heightAt(item, widths[i])));
        // A gap places nothing but still moves the next child along.
        x += widths[i];
    }
}

} // namespace ulvo
