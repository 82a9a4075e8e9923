#include "widget/buildgridview/build_grid_view.h"

#include "utils/ui/extensions.h"
#include "widget/style/near_view_updates.h"
#include "widget/style/window_width.h"

#include <QLayout>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace ulvo {

namespace {

// The grid places its cells itself, but keeps a layout that holds none of them: a cell whose
// geometry changes while the grid is shown (each cell as it is first shown) then invalidates
// that layout, which asks for one layout pass for all of them. A grid without a layout is posted
// a layout request by each cell instead, and each post scans the whole queue of posted events:
// a grid of n cells cost n squared as it was first shown.
class CellNotices : public QLayout {
public:
    explicit CellNotices(QWidget* grid)
        : QLayout(grid)
    {
        setContentsMargins(0, 0, 0, 0);
        setSizeConstraint(QLayout::SetNoConstraint);
    }

    void addItem(QLayoutItem* item) override { delete item; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return {}; }
};

} // namespace

BuildGridView::BuildGridView(QWidget* context, const ItemBuilder& itemBuilder,
                             std::size_t itemCount, QWidget* parent)
    : BuildGridView(context, itemBuilder, itemCount, Shape{}, parent)
{
}

BuildGridView::BuildGridView(QWidget* context, const ItemBuilder& itemBuilder,
                             std::size_t itemCount, Shape shape, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_shape(shape)
{
    m_shape.wideColumns = std::max(1, m_shape.wideColumns);
    m_shape.narrowColumns = std::max(1, m_shape.narrowColumns);
    m_cells.reserve(itemCount);
    for (std::size_t i = 0; i < itemCount; ++i) {
        QWidget* item = itemBuilder ? itemBuilder(context, static_cast<int>(i)) : nullptr;
        if (!item)
            item = new QWidget; // an empty cell keeps the others in place
        item->setParent(this);
        m_cells.emplace_back(item);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    new CellNotices(this);
    m_nearView = new NearViewUpdates(this);
    m_columns = columnCount();
    new WindowWidthWatcher(this, [this] { onWindowWidth(); });
}

int BuildGridView::columnCount() const
{
    const QWidget* ref = (window() == this && m_context) ? m_context.data() : this;
    return isWebOrLandScape(ref) ? m_shape.wideColumns : m_shape.narrowColumns;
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
    return rows == 0 ? 0 : rows * m_shape.rowHeight + (rows - 1) * m_shape.rowGap;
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
    const int gap = m_shape.columnGap;
    const qreal cellWidth = (width() - gap * (columns - 1)) / static_cast<qreal>(columns);
    for (int i = 0; i < cellCount(); ++i) {
        QWidget* item = m_cells[static_cast<std::size_t>(i)];
        if (!item)
            continue;
        const int col = i % columns;
        const int row = i / columns;
        const int left = static_cast<int>(std::lround(col * (cellWidth + gap)));
        const int right = static_cast<int>(std::lround(col * (cellWidth + gap) + cellWidth));
        item->setGeometry(left, row * (m_shape.rowHeight + m_shape.rowGap),
                          std::max(0, right - left), m_shape.rowHeight);
    }
    m_nearView->refresh();
}

} // namespace ulvo
