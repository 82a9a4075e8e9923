/*
 * Builds a label that takes over the files and display options and shows only a count or an
 * empty-list message.
 */
#include "utils/ui/file_box_component.h"

namespace ulvo {

FileBoxComponent::FileBoxComponent(std::vector<LiveClassRoomFile> files, QString docType,
                                   QString layout, bool download, bool panelViewer, QWidget* parent)
    : QLabel(parent)
    , m_files(std::move(files))
    , m_docType(std::move(docType))
    , m_layout(std::move(layout))
    , m_withDownload(download)
    , m_panelViewer(panelViewer)
{
    setObjectName(QStringLiteral("FileBoxComponent"));
    setTextFormat(Qt::PlainText);
    // Counts m_files, not the parameter, whose contents were moved out in the initialiser list.
    setText(m_files.empty() ? QStringLiteral("No files or notes for this topic.")
                            : QStringLiteral("%1 file(s)").arg(m_files.size()));
}

} // namespace ulvo
