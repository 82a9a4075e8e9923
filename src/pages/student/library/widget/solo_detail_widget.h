#pragma once

#include "apiservices/models/soloclasses/soloclass_detail_response_model.h"

#include <QFrame>

class QLabel;

namespace ulvo {

class AgendaList;
class FileBoxComponent;
class SoloRecordingCardWidget;
class ULVOHeading;

// The panel of one solo class: "Details : ( <topic> )", its description and agenda (at most
// four bullet rows, or "No Data"), its recordings and its files ("solo" documents, four columns
// in a wide window, opened in the centred viewer; the download icons for a teacher, the role
// read from the root store above `parent`). A view of one record: make a new one for another.
class SoloDetailWidget : public QFrame {
    Q_OBJECT
public:
    explicit SoloDetailWidget(const SoloClassDetail& detail, QWidget* parent = nullptr);

    ULVOHeading* heading() const { return m_heading; }
    QLabel* descriptionLabel() const { return m_description; }
    AgendaList* agenda() const { return m_agenda; }
    SoloRecordingCardWidget* recordings() const { return m_recordings; }
    FileBoxComponent* files() const { return m_files; }

private:
    ULVOHeading* m_heading;
    QLabel* m_description;
    AgendaList* m_agenda;
    SoloRecordingCardWidget* m_recordings;
    FileBoxComponent* m_files;
};

} // namespace ulvo
