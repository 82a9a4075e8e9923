#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QToolButton;
class QVBoxLayout;

namespace ulvo {

// The files a form's record already has, one row each like the rows of the picked-file list:
// the name from the file's storage key and a close icon that hands the file's id to `onRemove`.
// Hidden while empty.
class PreviousFileList : public QWidget {
    Q_OBJECT
public:
    PreviousFileList(std::function<void(std::int64_t)> onRemove, QWidget* parent = nullptr);

    // Shows exactly these files, in order.
    void setFiles(const std::vector<LiveClassRoomFile>& files);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    QString name(int row) const;
    QToolButton* removeButton(int row) const;

private:
    struct Row {
        QWidget* box;
        QString name;
        QToolButton* remove;
    };
    std::function<void(std::int64_t)> m_onRemove;
    QVBoxLayout* m_layout;
    std::vector<Row> m_rows;
};

} // namespace ulvo
