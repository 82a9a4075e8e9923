#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class AgendaList;
class FileBoxComponent;
class RecordingTileStrip;
class ULVOHeading;

// What the details panel of a recording page shows of its class.
struct RecordingDetails {
    QString classId; // decimal text, for the upload dialog
    QString topic;
    QString mentorName;
    QString description;
    QString agenda;
    std::vector<LiveClassRoomFile> files;
};

// The details panel of both recording pages: heading, topic and mentor, description, agenda,
// the class's files (for a teacher with the upload icon and the download icons) and the tiles
// of its further recordings. Light blue, corners of radius 16, an inset of 16.
class RecordingDetailPanel : public QWidget {
    Q_OBJECT
public:
    ULVOHeading* heading() const { return m_heading; }
    QLabel* topicLabel() const { return m_topic; }
    QLabel* mentorLabel() const { return m_mentor; }
    QLabel* descriptionLabel() const { return m_description; }
    AgendaList* agenda() const { return m_agenda; }
    QToolButton* uploadButton() const { return m_upload; } // hidden for a student
    QLabel* noFilesText() const { return m_noFiles; }      // shown when there are no files
    FileBoxComponent* files() const { return m_files; }    // null without files
    RecordingTileStrip* recordings() const { return m_strip; }

protected:
    // `kind`: "live" or "solo", for the files' addresses and the upload dialog; `onUpdate`: the
    // page's reload, run after an upload.
    RecordingDetailPanel(const QString& heading, QString kind, std::function<void()> onUpdate,
                         QWidget* parent);

    // Shows the class; the role is the signed-in user's, read now from the root store above.
    // `strip` is made anew with the recordings after the one playing.
    void showDetails(const RecordingDetails& details, RecordingTileStrip* strip);

    void paintEvent(QPaintEvent* event) override;

private:
    void openUpload();

    QString m_kind;
    QString m_classId;
    std::function<void()> m_onUpdate;
    ULVOHeading* m_heading;
    QLabel* m_topic;
    QLabel* m_mentor;
    QLabel* m_description;
    AgendaList* m_agenda;
    QToolButton* m_upload;
    QLabel* m_noFiles;
    QVBoxLayout* m_filesArea;
    QVBoxLayout* m_stripArea;
    FileBoxComponent* m_files = nullptr; // made anew with each record
    RecordingTileStrip* m_strip = nullptr;
};

} // namespace ulvo
