/*
 * Turns feedback records into table rows and keeps the delete icons in step with the running
 * deletes. rowsOf() does not make widgets but functions that build them when run, and these look
 * up the current delete state at that moment. setData() therefore has two paths: new content
 * replaces the rows, while a change in the running deletes alone only switches icons on the rows
 * already shown. A press on an icon goes out through m_onDelete with the button as context.
 */
#include "pages/teacher/suggestion/suggestion_page.h"

#include "widget/style/circular_progress.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

std::vector<CustomDataColumn> suggestionColumns()
{
    // The order must match the cells pushed in rowsOf(), and "Action" must keep index 4, which
    // showDeleting() uses to find the buttons.
    return {{QStringLiteral("S.No")},
            {QStringLiteral("Date & Time")},
            {QStringLiteral("Student Name")},
            {QStringLiteral("Feedback")},
            {QStringLiteral("Action")}};
}

CustomDataCell textCell(const QString& text)
{
    return {[text] {
        // Student texts are shown as typed and wrap inside the column.
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return static_cast<QWidget*>(label);
    }};
}

// The row's delete icon; while its delete awaits the answer it turns in place of the icon and
// takes no press.
void showDeleteIconBusy(QToolButton* button, bool busy)
{
    // The spinner child itself is the record of the busy state, so no separate flag is kept and a
    // call for the state already shown changes nothing.
    auto* spinner = button->findChild<CircularProgress*>();
    if (busy == (spinner != nullptr))
        return;
    button->setEnabled(!busy);
    button->setIcon(busy ? QIcon() : QIcon(QStringLiteral(":/icons/delete.svg")));
    button->setAccessibleName(busy ? QStringLiteral("Deleting") : QStringLiteral("Delete"));
    if (!busy) {
        delete spinner;
        return;
    }
    spinner = new CircularProgress(button, 22);
    auto* centre = new QGridLayout(button);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(spinner, 0, 0, Qt::AlignCenter);
    spinner->show();
}

} // namespace

DataTableExampleApp::DataTableExampleApp(std::vector<FeedbackModel> data, int totalPages, int page,
                                         CustomPaginatedTable::OnPageChange onPageChange,
                                         OnDelete onDelete, QWidget* parent)
    : QWidget(parent)
    , m_onDelete(std::move(onDelete))
    , m_data(std::move(data))
    , m_totalPages(totalPages)
    , m_page(page)
{
    setObjectName(QStringLiteral("DataTableExampleApp"));
    // The rows are built from m_data because the parameter has already been moved from.
    m_table = new CustomPaginatedTable(suggestionColumns(), rowsOf(m_data), totalPages, page,
                                       std::move(onPageChange), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    column->addStretch(1);
}

void DataTableExampleApp::setData(std::vector<FeedbackModel> data, int totalPages, int page,
                                  std::vector<std::int64_t> deleting)
{
    // Compared before anything is moved. If the running deletes go from none to {7} and the rest
    // is equal, only icons change and the row widgets stay; a call in which nothing differs takes
    // the full path below.
    const bool onlyDeletingChanged =
        deleting != m_deleting && data == m_data && totalPages == m_totalPages && page == m_page;
    // Stored before setContent(), since the functions that build the buttons ask isDeleting() and
    // must see the new list.
    m_deleting = std::move(deleting);
    if (onlyDeletingChanged) {
        showDeleting();
        return;
    }
    m_data = std::move(data);
    m_totalPages = totalPages;
    m_page = page;
    m_table->setContent(rowsOf(m_data), totalPages, page);
}

bool DataTableExampleApp::isDeleting(std::int64_t id) const
{
    return std::ranges::find(m_deleting, id) != m_deleting.end();
}

void DataTableExampleApp::showDeleting()
{
    for (int row = 0; row < m_table->shownRowCount(); ++row) {
        // Data rows start at 1 in cellAt(), so the first shown row is cell (1, 4) and belongs to
        // m_data[0]. This relies on the table showing the rows in the order of m_data; a cell that
        // is no tool button, or a row beyond the data, is skipped.
        auto* button = qobject_cast<QToolButton*>(m_table->cellAt(row + 1, 4));
        if (button && static_cast<std::size_t>(row) < m_data.size())
            showDeleteIconBusy(button, isDeleting(m_data[static_cast<std::size_t>(row)].id));
    }
}

std::vector<CustomDataRow> DataTableExampleApp::rowsOf(const std::vector<FeedbackModel>& data) const
{
    std::vector<CustomDataRow> rows;
    rows.reserve(data.size());
    // The cell functions are stored in the rows and may outlive this widget, so they hold a
    // guarded pointer and test it before use.
    QPointer<const DataTableExampleApp> self(this);
    for (const FeedbackModel& f : data) {
        CustomDataRow row;
        // The "S.No" column shows the record's id, not its position in the list.
        row.cells = {textCell(QString::number(f.id)), textCell(f.createdAt),
                     textCell(f.studentName), textCell(f.feedback)};
        const std::int64_t id = f.id;
        row.cells.push_back({[self, id] {
            auto* button = new QToolButton;
            button->setObjectName(QStringLiteral("deleteSuggestion"));
            button->setIcon(QIcon(QStringLiteral(":/icons/delete.svg")));
            button->setIconSize(QSize(22, 22));
            button->setAutoRaise(true);
            button->setCursor(Qt::PointingHandCursor);
            button->setToolTip(QStringLiteral("Delete"));
            button->setAccessibleName(QStringLiteral("Delete"));
            // Asked when the button is built, not when the row is described, so a button made
            // during a running delete starts with the spinner.
            if (self && self->isDeleting(id))
                showDeleteIconBusy(button, true);
            // The button is the connection's context, so the handler goes with it. It is also what
            // m_onDelete receives for finding the store above it; with no handler set a press does
            // nothing.
            QObject::connect(button, &QToolButton::clicked, button, [self, id, button] {
                if (self && self->m_onDelete)
                    self->m_onDelete(button, id);
            });
            return static_cast<QWidget*>(button);
        }});
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace ulvo
