#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace ulvo {

struct CustomDataColumn {
    QString label;
};

// One cell's content, made only when its row is shown.
struct CustomDataCell {
    std::function<QWidget*()> build;
};

struct CustomDataRow {
    std::vector<CustomDataCell> cells; // one per column, in column order
};

// A table of the first ten rows it is given, under bold column labels, with a page switcher
// below; it fills the width it gets and scrolls sideways when its cells need more. It knows nothing
// of what the rows hold; `page` is the page a forward move asks for.
class CustomPaginatedTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowsShown = 10;
    using OnPageChange = std::function<void(QWidget* context, int page)>;

    CustomPaginatedTable(std::vector<CustomDataColumn> columns, std::vector<CustomDataRow> rows,
                         int totalPages, int page, OnPageChange onPageChange,
                         QWidget* parent = nullptr);

    // New contents; the page shown follows `page` (the stored answer's page plus one).
    void setContent(std::vector<CustomDataRow> rows, int totalPages, int page);

    int pageIndex() const { return m_pageIndex; }
    int shownRowCount() const { return m_shownRows; }
    QWidget* cellAt(int row, int column) const; // row 0 holds the labels
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QLabel* pageText() const { return m_pageText; }
    QScrollArea* sidewaysScroll() const { return m_scroll; }

private:
    void rebuildRows();
    void showPageState();
    void movePage(int step);

    std::vector<CustomDataColumn> m_columns;
    std::vector<CustomDataRow> m_rows;
    int m_totalPages = 0;
    int m_pageIndex = 0;
    int m_shownRows = 0;
    OnPageChange m_onPageChange;

    QScrollArea* m_scroll;
    QWidget* m_grid;
    QGridLayout* m_gridLayout;
    QToolButton* m_previous;
    QLabel* m_pageText;
    QToolButton* m_next;
};

} // namespace ulvo
