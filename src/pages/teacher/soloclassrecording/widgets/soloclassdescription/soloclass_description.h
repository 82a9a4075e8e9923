#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;
class QToolButton;

namespace ulvo {

class AgendaList;
class CopyableText;
class FileBoxComponent;
class ULVOHeading;

// The left panel of a solo class room: topic, description, agenda, the stream's credentials
// (each copied by a tap) and the room's files, from the root store's solo class slice. When
// first shown it makes the slice the room's (emptied) and loads the room; the refresh icon
// loads it again. While the slice is for another room it shows the empty room.
class SoloclassDescription : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit SoloclassDescription(QString soloClassRoomId, QWidget* parent = nullptr);

    const QString& roomId() const { return m_roomId; }
    // The refresh icon: loads the room again.
    void refresh();
    // Beside the player the panel scrolls in its own box; above it (a narrow window) it stands
    // at its whole height in the page, which scrolls.
    void setScrolls(bool scrolls);
    bool scrolls() const { return m_scrolls; }

    QScrollArea* scrollArea() const { return m_scroll; }
    ULVOHeading* heading() const { return m_heading; }
    QLabel* topicLabel() const { return m_topic; }
    QLabel* descriptionLabel() const { return m_description; }
    AgendaList* agenda() const { return m_agenda; }
    QLabel* credentialsTitle() const { return m_credentialsTitle; }
    QToolButton* refreshButton() const { return m_refresh; } // shown while the address is due
    QWidget* credentialRows() const { return m_rows; }       // shown with an address
    CopyableText* rtmpText() const { return m_rtmp; }
    CopyableText* streamKeyText() const { return m_streamKey; }
    QLabel* waitingText() const { return m_waiting; }   // shown while the address is due
    QLabel* noFilesText() const { return m_noFiles; }   // shown without files
    FileBoxComponent* files() const { return m_files; } // null without files

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const SoloClassDetail& room);

    QString m_roomId;
    QScrollArea* m_scroll;
    QWidget* m_content;
    bool m_scrolls = true;
    ULVOHeading* m_heading;
    QLabel* m_topic;
    QLabel* m_description;
    AgendaList* m_agenda;
    QLabel* m_credentialsTitle;
    QToolButton* m_refresh;
    QWidget* m_rows;
    CopyableText* m_rtmp;
    CopyableText* m_streamKey;
    QLabel* m_waiting;
    QWidget* m_filesArea;
    QLabel* m_noFiles;
    FileBoxComponent* m_files = nullptr; // made anew with each record
};

} // namespace ulvo
