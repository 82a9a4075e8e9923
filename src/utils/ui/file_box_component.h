#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QLabel>
#include <QString>

#include <vector>

namespace ulvo {

// Stands in for the grid of file chips until its own view lands: it shows how many files it
// holds and keeps what it was made with.
//   `docType`: "live", "solo" or "assignment"; `layout`: "horizontal" or "vertical";
//   `download`: every chip gets the download icon; `panelViewer`: files open in the side panel.
class FileBoxComponent : public QLabel {
    Q_OBJECT
public:
    FileBoxComponent(std::vector<LiveClassRoomFile> files, QString docType, QString layout,
                     bool download, bool panelViewer, QWidget* parent = nullptr);

    const std::vector<LiveClassRoomFile>& files() const { return m_files; }
    QString docType() const { return m_docType; }
    QString layoutName() const { return m_layout; }
    bool download() const { return m_withDownload; }
    bool panelViewer() const { return m_panelViewer; }

private:
    std::vector<LiveClassRoomFile> m_files;
    QString m_docType;
    QString m_layout;
    bool m_withDownload;
    bool m_panelViewer;
};

} // namespace ulvo
