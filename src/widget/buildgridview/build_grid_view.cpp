#include "widget/buildgridview/build_grid_view.h"

#include "utils/ui/extensions.h"
#include "widget/style/near_view.h"
#include "widget/style/window_width.h"

#include <QLayout>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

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
        if (itemCount > kAllShownUpTo)
            item->hide(); // until it comes near the view
        m_cells.emplace_back(item);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    new CellNotices(this);
    if (itemCount > kAllShownUpTo)
        m_nearView = new NearView(this, [this](const QRect& near) { showNear(near); });
    m_columns = columnCount();
    new WindowWidthWatcher(this, [this] { onWindowWidth(); });
}

BuildGridView::~BuildGridView()
{
    // Its callback reads the grid's members, which are gone before the grid's children are.
    delete std::exchange(m_nearView, nullptr);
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
}

void BuildGridView::showNear(const QRect& near)
{
    m_near = near;
    // Showing a cell lays out its ancestors, which may move the grid and bring it back here:
    // the outer call then goes once more with the newest part, so that what it shows is known.
    if (m_showing) {
        m_showAgain = true;
        return;
    }
    m_showing = true;
    do {
        m_showAgain = false;
        showCells(wantedCells(m_near));
    } while (m_showAgain);
    m_showing = false;
}

// From the rows alone, not the cells' places: right as soon as the grid or the window has its
// new size, before the cells are placed again.
std::vector<int> BuildGridView::wantedCells(const QRect& near) const
{
    std::vector<int> wanted;
    const int count = cellCount();
    const int columns = columnCount();
    const int pitch = m_shape.rowHeight + m_shape.rowGap;
    if (!near.isEmpty() && count > 0 && pitch > 0 && near.bottom() >= 0) {
        const int firstRow = std::max(0, near.top() / pitch);
        const int lastRow = std::min(rowCount() - 1, near.bottom() / pitch);
        for (int i = firstRow * columns; i < std::min(count, (lastRow + 1) * columns); ++i)
            wanted.push_back(i);
    }
    // Hiding the focus would move it elsewhere; a tab from it goes to a neighbour. The window's
    // focus, which it keeps while another window has the keyboard.
    QWidget* focus = window()->focusWidget();
    if (focus && focus != this && isAncestorOf(focus)) {
        QWidget* holder = focus;
        while (holder->parentWidget() != this)
            holder = holder->parentWidget();
        const auto at = std::find(m_cells.begin(), m_cells.end(), holder);
        if (at != m_cells.end()) {
            const int index = static_cast<int>(at - m_cells.begin());
            for (int i = std::max(0, index - 1); i <= std::min(count - 1, index + 1); ++i)
                wanted.push_back(i);
        }
    }
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    return wanted;
}

void BuildGridView::showCells(const std::vector<int>& wanted)
{
    const std::vector<int> before = std::exchange(m_shown, wanted);
    for (int i : before)
        if (!std::binary_search(wanted.begin(), wanted.end(), i))
            if (QWidget* item = cell(i))
                item->hide();
    for (int i : wanted) {
        if (m_showAgain)
            return; // the next round shows what is wanted then, and hides what it does not want
        if (QWidget* item = cell(i); item && item->isHidden())
            item->show();
    }
}

} // namespace ulvo
