#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"

#include <QFrame>
#include <QStringList>

#include <optional>

class QLabel;

namespace ulvo {

class FileBoxComponent;
class SoloRecordingCardWidget;
class ULVOHeading;

// The lower panel of the solo topic page, a view of one topic and its material: the topic's
// name, its fixed description (none while no topic is chosen or the table has none for it) and
// the fixed agenda, side by side from a window 600 pixels wide (600 included) and stacked below
// that, then the recordings and the files ("solo" documents, download icons for a teacher, the
// role read from the root store above `parent`). Make a new one for another topic or material.
class SoloclassroomDescriptionWidgets : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSideBySideWidth = 600;

    // The five agenda lines every topic shows.
    static const QStringList& agendaLines();

    SoloclassroomDescriptionWidgets(const SoloclassTopicwiseDetailsResponseModel& details,
                                    const ULVOCardModel& card, QWidget* parent = nullptr);

    ULVOHeading* heading() const { return m_heading; }
    QLabel* descriptionText() const { return m_description; } // null: the title alone
    QStringList shownAgenda() const;
    bool sideBySide() const { return m_sideBySide.value_or(false); }
    QWidget* descriptionSection() const { return m_descriptionSection; }
    QWidget* agendaSection() const { return m_agendaSection; }
    SoloRecordingCardWidget* recordings() const { return m_recordings; }
    FileBoxComponent* files() const { return m_files; }

private:
    void arrange();

    ULVOHeading* m_heading;
    QLabel* m_description = nullptr;
    QWidget* m_sections;
    QWidget* m_descriptionSection;
    QWidget* m_agendaSection;
    SoloRecordingCardWidget* m_recordings;
    FileBoxComponent* m_files;
    std::optional<bool> m_sideBySide;
};

} // namespace ulvo
