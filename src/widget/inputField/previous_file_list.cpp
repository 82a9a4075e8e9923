/*
 * Shows stored files as removable rows and reports a removal by file id, leaving the list itself
 * unchanged until the form calls setFiles again. Each setFiles call rebuilds all rows, even for
 * the same files, and sets the widget's visibility.
 */
#include "widget/inputField/previous_file_list.h"

#include "utils/extractFileNameFromS3URL.h"
#include "widget/inputField/picked_file.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

PreviousFileList::PreviousFileList(std::function<void(std::int64_t)> onRemove, QWidget* parent)
    : QWidget(parent)
    , m_onRemove(std::move(onRemove))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
    hide();
}

void PreviousFileList::setFiles(const std::vector<LiveClassRoomFile>& files)
{
    // The pressed close icon may be one of these rows: delete them later.
    for (const Row& row : m_rows) {
        m_layout->removeWidget(row.box);
        row.box->hide();
        row.box->deleteLater();
    }
    m_rows.clear();
    for (const LiveClassRoomFile& file : files) {
        const QString name = extractFileNameFromS3URL(file.key);
        FileRow row = makeFileRow(name, this);
        // The id is copied into the handler, since the caller's vector need not outlive this call.
        // It also tells apart files that show the same name.
        const std::int64_t id = file.id;
        connect(row.remove, &QToolButton::clicked, this, [this, id] {
            if (m_onRemove)
                m_onRemove(id);
        });
        m_layout->addWidget(row.box);
        m_rows.push_back({row.box, name, row.remove});
    }
    setVisible(!m_rows.empty());
}

QString PreviousFileList::name(int row) const
{
    // A negative row becomes a huge index in the cast, so at() throws for it as it does for a row
    // past the end.
    return m_rows.at(static_cast<std::size_t>(row)).name;
}

QToolButton* PreviousFileList::removeButton(int row) const
{
    return m_rows.at(static_cast<std::size_t>(row)).remove;
}

} // namespace ulvo
