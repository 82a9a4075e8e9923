/*
 * Lays children out in one row or, when their minimum widths do not fit side by side, over several
 * lines. Height queries and placement both go through arrange, which picks the line starts, has
 * lineWidths share out each line, and moves children only when asked, so the height reported for a
 * width matches the placement at that width. Empty items take no part in the arrangement.
 */
#include "widget/style/wrap_row.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

namespace ulvo {

namespace {

// The widths of one line's children in `width`: shares by stretch, a child whose share is under
// its minimum held at its minimum and the rest shared again among the others.
std::vector<int> lineWidths(const std::vector<QLayoutItem*>& items, const std::vector<int>& stretch,
                            int width)
{
    const std::size_t n = items.size();
    std::vector<int> out(n, 0);
    std::vector<bool> held(n, false);
    // A pass stops at the first child it has to hold and starts over, because that minimum changes
    // what is left for the others; the loop ends once a pass holds nobody. With width 300, equal
    // stretch and minimums 150, 50 and 50, the first pass holds the first child at 150 and the
    // second gives the others 75 each.
    for (bool changed = true; changed;) {
        changed = false;
        int rest = width;
        int flex = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (held[i])
                rest -= out[i];
            else
                flex += std::max(stretch[i], 1);
        }
        int given = 0;
        int flexSoFar = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (held[i])
                continue;
            flexSoFar += std::max(stretch[i], 1);
            // From the running total, so that rounding never loses or adds a pixel overall.
            const int upTo = flex > 0 ? std::max(0, rest) * flexSoFar / flex : 0;
            // Width 100 over three equal children gives running totals 33, 66 and 100, so widths
            // 33, 33 and 34.
            out[i] = upTo - given;
            given = upTo;
            if (out[i] < items[i]->minimumSize().width()) {
                out[i] = items[i]->minimumSize().width();
                held[i] = true;
                changed = true;
                break;
            }
        }
    }
    return out;
}

} // namespace

WrapRow::WrapRow(int spacing, QWidget* parent)
    : SlotRow(spacing, parent)
{
}

void WrapRow::addWidget(QWidget* widget, int stretch)
{
    addSlot(widget, stretch);
}

QSize WrapRow::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const Slot& slot : m_slots) {
        width += slot.item->sizeHint().width();
        height = std::max(height, slot.item->sizeHint().height());
    }
    width += spacing() * std::max(0, count() - 1);
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize WrapRow::minimumSize() const
{
    int width = 0;
    for (const Slot& slot : m_slots)
        width = std::max(width, slot.item->minimumSize().width());
    const QMargins m = contentsMargins();
    // Margins are added first because arrange takes them off again. The height is the one needed
    // at this narrowest width.
    width += m.left() + m.right();
    return {width, heightForWidth(width)};
}

int WrapRow::heightForWidth(int width) const
{
    // The height of 0 does no harm: arrange reads only the top, left and width.
    return arrange(QRect(0, 0, width, 0), false);
}

void WrapRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapRow::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    std::vector<QLayoutItem*> visible;
    std::vector<int> stretch;
    for (const Slot& slot : m_slots) {
        if (slot.item->isEmpty())
            continue;
        visible.push_back(slot.item);
        stretch.push_back(slot.factor);
    }
    // Needs at least one child in the range, as the gap count is one less than the children.
    const auto minimumOf = [&](std::size_t from, std::size_t to) {
        int sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += visible[i]->minimumSize().width();
        return sum + gap * static_cast<int>(to - from - 1);
    };

    // Where each line starts.
    std::vector<std::size_t> starts;
    if (!visible.empty()) {
        starts.push_back(0);
        if (minimumOf(0, visible.size()) > area.width()) {
            std::size_t from = 1;
            // With width 300, gap 10 and minimums 100, 120, 120 and 120, the second and third
            // share a line (250) and the fourth would make 380, so lines start at 0, 1 and 3. A
            // child wider than the area still gets a line.
            for (std::size_t i = 1; i < visible.size(); ++i) {
                if (i == from) {
                    starts.push_back(i);
                    continue;
                }
                if (minimumOf(from, i + 1) > area.width()) {
                    starts.push_back(i);
                    from = i;
                }
            }
        }
    }

    int y = area.top();
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t from = starts[line];
        const std::size_t to = line + 1 < starts.size() ? starts[line + 1] : visible.size();
        const std::vector<QLayoutItem*> items(visible.begin() + from, visible.begin() + to);
        const std::vector<int> flex(stretch.begin() + from, stretch.begin() + to);
        const int gaps = gap * static_cast<int>(items.size() - 1);
        const std::vector<int> widths = lineWidths(items, flex, area.width() - gaps);
        int tallest = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            tallest = std::max(tallest, heightAt(items[i], widths[i]));
        int x = area.left();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Children are aligned to the top of their line, each at its own height rather than
            // the tallest.
            if (place)
                items[i]->setGeometry(QRect(x, y, widths[i], heightAt(items[i], widths[i])));
            x += widths[i] + gap;
        }
        y += tallest + (line + 1 < starts.size() ? gap : 0);
    }
    const QMargins m = contentsMargins();
    return y - area.top() + m.top() + m.bottom();
}

} // namespace ulvo
