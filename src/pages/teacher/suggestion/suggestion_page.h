#pragma once

#include "apiservices/models/feedback/all_student_feedback_response_model.h"
#include "pages/teacher/suggestion/widget/CustomPaginatedTable.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace ulvo {

// The suggestions as a paginated table: id, time as received, student, text and a delete icon.
class DataTableExampleApp : public QWidget {
    Q_OBJECT
public:
    using OnDelete = std::function<void(QWidget* context, std::int64_t id)>;

    DataTableExampleApp(std::vector<FeedbackModel> data, int totalPages, int page,
                        CustomPaginatedTable::OnPageChange onPageChange, OnDelete onDelete,
                        QWidget* parent = nullptr);

    void setData(std::vector<FeedbackModel> data, int totalPages, int page);
    CustomPaginatedTable* table() const { return m_table; }

private:
    std::vector<CustomDataRow> rowsOf(const std::vector<FeedbackModel>& data) const;

    OnDelete m_onDelete;
    CustomPaginatedTable* m_table = nullptr;
};

} // namespace ulvo
