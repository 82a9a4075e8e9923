#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QToolButton;

namespace ulvo {

class BuildGridView;
class ElidedLabel;

// One file of a FileBoxComponent: its name, and with `download` its download icon. A tap on the
// chip (not on the icon), or Space while it has the focus, opens the file's viewer; the icon
// downloads it. A Tab stop named by its file, framed in blue while focused.
class FileChip : public QAbstractButton {
    Q_OBJECT
public:
    FileChip(LiveClassRoomFile file, QString name, bool download, QWidget* parent = nullptr);

    const LiveClassRoomFile& file() const { return m_file; }
    QString name() const { return m_name; }
    ElidedLabel* nameLabel() const { return m_label; }
    QToolButton* downloadButton() const { return m_download; } // null without the icon

signals:
    void openRequested();
    void downloadRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void frame(bool focused);

    LiveClassRoomFile m_file;
    QString m_name;
    QWidget* m_box = nullptr;
    ElidedLabel* m_label = nullptr;
    QToolButton* m_download = nullptr;
};

// The documents of a live class, a solo class or an assignment as a grid of chips, one per file
// in list order: four columns for the "horizontal" layout in a wide window, one otherwise, rows
// 50 logical pixels high. It does not scroll: it sits in its caller's scrolling page. An empty
// list shows "No files or notes for this topic.". A view without state: callers make a new one
// for a new list.
//   `docType`: "live", "solo" or "assignment", sent with a file's id for its address;
//   `download`: every chip gets the download icon;
//   `panelViewer`: files open in the side panel (WindowPdfViewerFromUrl), else centred.
class FileBoxComponent : public QWidget {
    Q_OBJECT
public:
    FileBoxComponent(std::vector<LiveClassRoomFile> files, QString docType, QString layout,
                     bool download, bool panelViewer, QWidget* parent = nullptr);

    const std::vector<LiveClassRoomFile>& files() const { return m_files; }
    QString docType() const { return m_docType; }
    QString layoutName() const { return m_layout; }
    bool download() const { return m_withDownload; }
    bool panelViewer() const { return m_panelViewer; }

    QLabel* emptyText() const { return m_empty; }  // null unless the list is empty
    BuildGridView* grid() const { return m_grid; } // null for an empty list
    int columnCount() const;
    int chipCount() const;
    FileChip* chip(int index) const;

    // Asks the backend for the file's address (`fileIdText` as docId, this component's docType)
    // and downloads it into a folder that the user picks (downloadPdfToFolder), under
    // downloadFileName of `fileName` and the id. A refused address (status
    // false) ends it silently; a failed request writes "Error: " and the error to the console.
    // Never throws; the download goes on after the component is gone.
    QCoro::Task<> getPdfUrl(QWidget* context, QString fileName, QString fileIdText) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void revealAdded();

    std::vector<LiveClassRoomFile> m_files;
    QString m_docType;
    QString m_layout;
    bool m_withDownload;
    bool m_panelViewer;
    QLabel* m_empty = nullptr;
    BuildGridView* m_grid = nullptr;
    int m_revealFrom = -1; // the first of the files added since the box made before it here
};

} // namespace ulvo
