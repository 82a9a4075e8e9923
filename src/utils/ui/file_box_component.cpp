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
    setText(objectName());
}

} // namespace ulvo
