#pragma once

#include "apiservices/models/feedback/all_student_feedback_response_model.h"
#include "pages/teacher/suggestion/widget/CustomPaginatedTable.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace ulvo {

// The suggestions as a paginated table: id, time as received, student, text and a delete icon.
// Despite its name it is no example: it is the teacher's suggestions page's table.
class DataTableExampleApp : public QWidget {
    Q_OBJECT
public:
    using OnDelete = std::function<void(QWidget* context, std::int64_t id)>;

    DataTableExampleApp(std::vector<FeedbackModel> data, int totalPages, int page,
                        CustomPaginatedTable::OnPageChange onPageChange, OnDelete onDelete,
                        QWidget* parent = nullptr);

    // `deleting`: the suggestions whose delete awaits its answer. When only they changed, the
    // rows on show stay and only their icons follow (a press is never answered by a rebuild).
    void setData(std::vector<FeedbackModel> data, int totalPages, int page,
                 std::vector<std::int64_t> deleting = {});
    CustomPaginatedTable* table() const { return m_table; }

private:
    std::vector<CustomDataRow> rowsOf(const std::vector<FeedbackModel>& data) const;
    bool isDeleting(std::int64_t id) const;
    void showDeleting();

    OnDelete m_onDelete;
    std::vector<FeedbackModel> m_data;
    int m_totalPages = 0;
    int m_page = 1;
    std::vector<std::int64_t> m_deleting;
    CustomPaginatedTable* m_table = nullptr;
};

} // namespace ulvo
