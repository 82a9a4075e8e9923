#include "pages/teacher/suggestion/suggestion_page.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

std::vector<CustomDataColumn> suggestionColumns()
{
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

} // namespace

DataTableExampleApp::DataTableExampleApp(std::vector<FeedbackModel> data, int totalPages, int page,
                                         CustomPaginatedTable::OnPageChange onPageChange,
                                         OnDelete onDelete, QWidget* parent)
    : QWidget(parent)
    , m_onDelete(std::move(onDelete))
{
    setObjectName(QStringLiteral("DataTableExampleApp"));
    m_table = new CustomPaginatedTable(suggestionColumns(), rowsOf(data), totalPages, page,
                                       std::move(onPageChange), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    column->addStretch(1);
}

void DataTableExampleApp::setData(std::vector<FeedbackModel> data, int totalPages, int page)
{
    m_table->setContent(rowsOf(data), totalPages, page);
}

std::vector<CustomDataRow> DataTableExampleApp::rowsOf(const std::vector<FeedbackModel>& data) const
{
    std::vector<CustomDataRow> rows;
    rows.reserve(data.size());
    QPointer<const DataTableExampleApp> self(this);
    for (const FeedbackModel& f : data) {
        CustomDataRow row;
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
