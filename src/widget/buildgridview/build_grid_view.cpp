#include "widget/buildgridview/build_grid_view.h"

#include "utils/ui/extensions.h"
#include "widget/style/window_width.h"

#include <QResizeEvent>

#include <cmath>

namespace ulvo {

BuildGridView::BuildGridView(QWidget* context, const ItemBuilder& itemBuilder,
                             std::size_t itemCount, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    m_cells.reserve(itemCount);
    for (std::size_t i = 0; i < itemCount; ++i) {
        QWidget* item = itemBuilder ? itemBuilder(context, static_cast<int>(i)) : nullptr;
        if (!item)
            item = new QWidget; // an empty cell keeps the others in place
        item->setParent(this);
        m_cells.emplace_back(item);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_columns = columnCount();
    new WindowWidthWatcher(this, [this] { onWindowWidth(); });
}

int BuildGridView::columnCount() const
{
    const QWidget* ref = (window() == this && m_context) ? m_context.data() : this;
    return isWebOrLandScape(ref) ? 3 : 1;
}

int BuildGridView::rowCount() const
{
    const int columns = columnCount();
    return (cellCount() + columns - 1) / columns;
}

QWidget* BuildGridView::cell(int index) const
{
    if (index < 0 || index >= cellCount())
        return nullptr;
    return m_cells[static_cast<std::size_t>(index)];
}

int BuildGridView::heightFor(int columns) const
{
    const int rows = (cellCount() + columns - 1) / columns;
    return rows == 0 ? 0 : rows * kRowHeight + (rows - 1) * kGap;
}

QSize BuildGridView::sizeHint() const
{
    return {0, heightFor(columnCount())};
}

QSize BuildGridView::minimumSizeHint() const
{
    return sizeHint();
}

void BuildGridView::onWindowWidth()
{
    const int columns = columnCount();
    if (columns != m_columns) {
        m_columns = columns;
        updateGeometry();
    }
    placeCells();
}

void BuildGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCells();
}

void BuildGridView::placeCells()
{
    const int columns = columnCount();
    const qreal cellWidth = (width() - kGap * (columns - 1)) / static_cast<qreal>(columns);
    for (int i = 0; i < cellCount(); ++i) {
        QWidget* item = m_cells[static_cast<std::size_t>(i)];
        if (!item)
            continue;
        const int col = i % columns;
        const int row = i / columns;
        const int left = static_cast<int>(std::lround(col * (cellWidth + kGap)));
        const int right = static_cast<int>(std::lround(col * (cellWidth + kGap) + cellWidth));
        item->setGeometry(left, row * (kRowHeight + kGap), std::max(0, right - left), kRowHeight);
    }
}

} // namespace ulvo
