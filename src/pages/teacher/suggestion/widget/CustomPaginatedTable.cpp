/*
 * Shows rows of widgets in a grid whose row 0 holds the labels, inside a scroller that takes its
 * height from that grid. The cells come from callbacks and are destroyed and built again with each
 * new content. A chevron press moves the page index and its text at once and then calls the page
 * callback; setContent later sets the index anew from the page it is given. Index and total
 * together decide which chevrons can be pressed.
 */
#include "pages/teacher/suggestion/widget/CustomPaginatedTable.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

constexpr int kCellPadding = 8;
// The factors add up to 9, so the fourth column gets about a third of the width where the cells'
// minimum sizes allow it. Columns past the fifth get 1.
const int kColumnStretch[] = {1, 2, 2, 3, 1};

// The grid of cells with a thin grey line under every row but the last.
class TableGrid : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        auto* grid = static_cast<QGridLayout*>(layout());
        // With the label row alone there is no row boundary to draw.
        if (!grid || grid->rowCount() < 2)
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
        for (int r = 0; r + 1 < grid->rowCount(); ++r) {
            // bottom() is the last pixel inside the cell: a label row 36 high, starting at 0, has
            // bottom 35 and its line at 36. As the grid has no spacing, that is the top pixel of
            // the next row.
            const int y = grid->cellRect(r, 0).bottom() + 1;
            painter.drawLine(0, y, width(), y);
        }
    }
};

// The sideways scroller of the table: as high as the rows need at its width (plus the scroll
// bar when the columns do not fit), so the page switcher below never covers a row.
class TableScroll : public QScrollArea {
public:
    explicit TableScroll(QWidget* parent)
        : QScrollArea(parent)
    {
        // Fixed keeps the layout from stretching or squeezing the height, and the flag makes it
        // ask heightForWidth for the value.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        const QWidget* content = widget();
        if (!content)
            return 0;
        const int needed = content->minimumSizeHint().width();
        // The grid is never laid out narrower than its cells need. With w 400 and needed 600 the
        // height is taken at 600 and the scroll bar's is added; with w 800 it is taken at 800 and
        // no bar is counted.
        const int width = std::max(w, needed);
        const int h = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                   : content->sizeHint().height();
        return h + (needed > w ? horizontalScrollBar()->sizeHint().height() : 0);
    }
    QSize sizeHint() const override
    {
        const int w = widget() ? widget()->sizeHint().width() : 0;
        return {w, heightForWidth(w)};
    }
    // A minimum width of 0 lets the table become narrower than its cells, which then scroll
    // instead of widening the window.
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }

protected:
    bool event(QEvent* e) override
    {
        // New rows or a new width: the height follows.
        if (e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::event(e);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // QScrollArea filters the events of the widget set on it, so the grid's own layout
        // requests pass through here and the outer layout learns of a changed row height.
        if (watched == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }
};

QToolButton* chevron(const QString& icon, const QString& name, const QString& spoken,
                     QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(spoken); // an icon alone says nothing to assistive tools
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// The grid layout is built on m_grid, so the class must keep m_grid declared before m_gridLayout:
// members are initialised in declaration order.
CustomPaginatedTable::CustomPaginatedTable(std::vector<CustomDataColumn> columns,
                                           std::vector<CustomDataRow> rows, int totalPages,
                                           int page, OnPageChange onPageChange, QWidget* parent)
    : QWidget(parent)
    , m_columns(std::move(columns))
    , m_onPageChange(std::move(onPageChange))
    , m_scroll(new TableScroll(this))
    , m_grid(new TableGrid)
    , m_gridLayout(new QGridLayout(m_grid))
    , m_previous(chevron(QStringLiteral(":/icons/chevron_left.svg"), QStringLiteral("previousPage"),
                         QStringLiteral("Previous page"), this))
    , m_pageText(new QLabel(this))
    , m_next(chevron(QStringLiteral(":/icons/chevron_right.svg"), QStringLiteral("nextPage"),
                     QStringLiteral("Next page"), this))
{
    setObjectName(QStringLiteral("CustomPaginatedTable"));
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(0);
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        m_gridLayout->setColumnStretch(c, c < 5 ? kColumnStretch[c] : 1);
        auto* label = new QLabel(m_columns[static_cast<std::size_t>(c)].label, m_grid);
        label->setTextFormat(Qt::PlainText);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setContentsMargins(kCellPadding, kCellPadding, kCellPadding, kCellPadding);
        m_gridLayout->addWidget(label, 0, c);
    }

    m_scroll->setObjectName(QStringLiteral("tableScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Lets the grid grow with the viewport; otherwise it would keep its own size and the column
    // stretches would have no spare width to share.
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The grid was made without a parent; the scroll area takes ownership of it here, with its
    // layout already in place.
    m_scroll->setWidget(m_grid);

    m_pageText->setObjectName(QStringLiteral("pageText"));
    m_pageText->setTextFormat(Qt::PlainText);
    auto* switcher = new QHBoxLayout;
    switcher->setContentsMargins(0, 0, 0, 0);
    switcher->addStretch(1);
    switcher->addWidget(m_previous);
    switcher->addWidget(m_pageText);
    switcher->addWidget(m_next);
    switcher->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(m_scroll);
    column->addLayout(switcher);

    connect(m_previous, &QToolButton::clicked, this, [this] { movePage(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { movePage(+1); });
    // Needs the grid, the page text and both chevrons, so it runs after they are set up.
    setContent(std::move(rows), totalPages, page);
}

// A `page` of 4 means that page 3 is on show, which is index 2. The starting value 1 would give -1
// and is held at 0.
void CustomPaginatedTable::setContent(std::vector<CustomDataRow> rows, int totalPages, int page)
{
    m_rows = std::move(rows);
    m_totalPages = totalPages;
    // The stored answer names the page shown, so a move that was never answered is undone.
    m_pageIndex = std::max(0, page - 2);
    rebuildRows();
    showPageState();
}

QWidget* CustomPaginatedTable::cellAt(int row, int column) const
{
    QLayoutItem* item = m_gridLayout->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

void CustomPaginatedTable::rebuildRows()
{
    // Stops at 1 to keep the labels. QGridLayout does not lower its row count when cells go, so
    // positions without an item are normal here.
    for (int r = m_gridLayout->rowCount() - 1; r >= 1; --r) {
        for (int c = 0; c < m_gridLayout->columnCount(); ++c) {
            if (QLayoutItem* item = m_gridLayout->itemAtPosition(r, c)) {
                QWidget* cell = item->widget();
                // removeItem hands the item back without deleting it or its widget, so both are
                // deleted by hand.
                m_gridLayout->removeItem(item);
                delete item;
                delete cell;
            }
        }
    }
    // The minimum is taken before the cast: 3 rows give 3 and 25 give 10.
    m_shownRows = static_cast<int>(std::min<std::size_t>(m_rows.size(), kRowsShown));
    for (int r = 0; r < m_shownRows; ++r) {
        const auto& cells = m_rows[static_cast<std::size_t>(r)].cells;
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            const auto& build = cells[static_cast<std::size_t>(c)].build;
            // A cell without a builder still gets a blank widget, so its column is filled and
            // cellAt finds something there.
            QWidget* cell = build ? build() : new QWidget;
            cell->setParent(m_grid);
            cell->setContentsMargins(kCellPadding, kCellPadding, kCellPadding, kCellPadding);
            m_gridLayout->addWidget(cell, r + 1, c);
        }
    }
    m_grid->update();
}

void CustomPaginatedTable::showPageState()
{
    // With no pages this reads "Page 1 of 0" and both chevrons are off. With 3 pages, index 2
    // turns off only the next one.
    m_pageText->setText(QStringLiteral("Page %1 of %2").arg(m_pageIndex + 1).arg(m_totalPages));
    m_previous->setEnabled(m_pageIndex >= 1);
    m_next->setEnabled(m_pageIndex < m_totalPages - 1);
}

void CustomPaginatedTable::movePage(int step)
{
    // Pages count from 1 on the wire. Asked from the page shown, which equals the stored
    // answer's once it lands (`page` for next, `page` - 2 for previous), so quick presses ahead
    // of the answers still ask for the page their text names.
    m_pageIndex += step;
    // From index 0, two quick presses on next ask for page 2 and then page 3, without waiting for
    // the first answer.
    const int asked = m_pageIndex + 1;
    // Runs before the callback, so a chevron that has reached the first or last page is already
    // off when the request goes out.
    showPageState();
    if (m_onPageChange)
        m_onPageChange(this, asked);
}

} // namespace ulvo
